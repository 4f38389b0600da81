#pragma once
// Internet reachability, as a switch the window's menu or a script flips.
namespace vg {

struct Network {
  bool reachable = true;
};

}  // namespace vg
