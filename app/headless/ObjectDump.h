#pragma once
// `dump PATH`: an object, its children and every field of their components, written the
// way a script names and compares them, for whoever writes the script.
#include <iosfwd>
#include <string>

namespace vg {
class GameObject;
}

namespace app {

void dumpObject(std::ostream& out, const vg::GameObject& object, const std::string& indent);

}  // namespace app
