#pragma once
// Opens a web page in the browser. Only an http or https address is opened: anything else
// (a file, a command) is refused with an error line.
#include <string>

#include "game/platform/Component.h"

namespace game {

class OpenUrl : public vg::Component {
  VG_COMPONENT(OpenUrl)
 public:
  std::string Url;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<OpenUrl>& ops) { ops("Open", &OpenUrl::Open); }
  void Open();
};

}  // namespace game
