/*
 * Judges an address by its characters alone, without looking up the host.
 */
#include "game/platform/Application.h"

namespace vg {

bool isWebAddress(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
      if (static_cast<char>(url[i] | 0x20) != scheme[i] && url[i] != scheme[i]) return false;
    return true;
  };
  std::size_t rest;
  if (startsWith("https://")) rest = 8;
  else if (startsWith("http://")) rest = 7;
  else return false;
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace vg
