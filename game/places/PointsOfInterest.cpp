/*
 * Pairs row i of the table from rules() with members_[i], and lets the row's kind pick which
 * reference of that record is declared, switched or read. The references are declared through
 * fields(); SwitchOff and SwitchOn then reach them through apply(), each with its own column of
 * the table.
 */
#include "game/places/PointsOfInterest.h"

#include <array>

#include "game/platform/GameObject.h"

namespace game {
namespace {

using K = MemberKind;

void switchMember(const MemberRef& m, MemberKind kind, bool on) {
  switch (kind) {
    case K::Object: m.object->setActive(on); break;
    case K::Prompt: m.prompt->setEnabled(on); break;
    case K::GpsTarget: m.gpsTarget->setEnabled(on); break;
    case K::HudImage: m.image->setEnabled(on); break;
    case K::HudButton: m.button->setEnabled(on); break;
  }
}

}  // namespace

void PointsOfInterest::fields(vg::FieldVisitor& v) {
  const auto table = rules();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Indexing is unchecked: the count a set gives the constructor must be no smaller than its
    // table.
    MemberRef& m = members_[i];
    const char* name = table[i].field;
    switch (table[i].kind) {
      case K::Object: v.field(name, m.object); break;
      case K::Prompt: v.field(name, m.prompt); break;
      case K::GpsTarget: v.field(name, m.gpsTarget); break;
      case K::HudImage: v.field(name, m.image); break;
      case K::HudButton: v.field(name, m.button); break;
    }
  }
}

// The pointer to member picks the column, so a Prompt row with Off and On is disabled by SwitchOff
// and enabled by SwitchOn.
void PointsOfInterest::apply(Switch MemberRule::*when) {
  const auto table = rules();
  // Switching a member to the state it has changes nothing, so the previous state of the
  // set never matters.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].*when != Switch::Leave) switchMember(members_[i], table[i].kind, table[i].*when == Switch::On);
}

const MemberRef* PointsOfInterest::member(std::string_view field) const {
  const auto table = rules();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (field == table[i].field) return &members_[i];
  return nullptr;
}

// Reads the member's own flag, so an object under an inactive parent can still count as on.
bool PointsOfInterest::isOn(std::size_t i) const {
  const MemberRef& m = members_[i];
  switch (rules()[i].kind) {
    case K::Object: return m.object->activeSelf();
    case K::Prompt: return m.prompt->enabled();
    case K::GpsTarget: return m.gpsTarget->enabled();
    case K::HudImage: return m.image->enabled();
    case K::HudButton: return m.button->enabled();
  }
  return false;
}

}  // namespace game
