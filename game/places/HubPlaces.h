#pragma once
// The places that the player hub opens, as one table. A row names the fields the scene sets
// for the place (prompt, enter button, map icon, canvas, and what else it shows), the hub's
// operations that open and close it, and the steps of its opening in the order the place
// takes them. Rows that share a closer are one place with two doors (the clothes shops, the
// barbers): they share its canvas, camera and caption, and its closer closes them together.
// Closing is not written per place: it puts back what the openings changed (see
// Personagem_Funcoes::close).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "game/places/OffCanvasPERSON.h"
#include "game/places/RowFields.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game::hub {

// What a step of an opening acts on.
enum class Part : std::uint8_t {
  Prompt,        // the prompt canvas that asked to enter
  Icon,          // the map icon; the prompt's trigger stands under it and stops with it
  Trigger,       // a prompt trigger that does not stand under the icon: disabled instead
  Canvas,        // the place's canvas or interior
  Extra,         // what else the place shows: the dealership's showroom, a barber's chair
  Camera,        // the place's own camera
  Hud,           // the on-foot HUD, the hub's CanvasPersonagem
  OnFootCamera,  // the on-foot camera, the hub's CameraExterna
  Picture,       // the place's picture into the shared picture frame
  Caption,       // the place's caption text into the shared caption
};

struct Step {
  Part part;
  bool on;  // shown (enabled) or hidden (disabled); a picture or caption is always set
};
constexpr Step show(Part p) { return {p, true}; }
constexpr Step hide(Part p) { return {p, false}; }

// The openings, as the places take their steps.
namespace openings {
using enum Part;
inline constexpr Step kBank[] = {hide(Prompt), hide(Icon), hide(Hud), show(Canvas)};
inline constexpr Step kSchool[] = {hide(Prompt), hide(Icon), hide(Trigger), hide(Hud), show(Canvas)};
inline constexpr Step kDealer[] = {hide(Prompt), hide(Icon),         show(Canvas), show(Extra),
                                   hide(Hud),    hide(OnFootCamera), show(Camera)};
inline constexpr Step kShop[] = {hide(Prompt), hide(Icon), show(Canvas), hide(Hud), hide(OnFootCamera), show(Camera)};
// The barbers switch no camera on: the chair they show holds the view of the chair.
inline constexpr Step kBarber[] = {show(Picture), show(Extra), hide(Prompt),       hide(Icon),
                                   show(Canvas),  hide(Hud),   hide(OnFootCamera), show(Caption)};
inline constexpr Step kCounter[] = {hide(Prompt), hide(Icon), show(Canvas), hide(Hud)};
}  // namespace openings

// The order in which a close puts back what the openings changed. The prompt canvas is not
// among them: its trigger shows it again while the character stands in it. Nor are the
// picture and caption: the next opening sets its own.
inline constexpr Part kClosingOrder[] = {Part::Canvas,  Part::Extra, Part::Camera,      Part::Icon,
                                        Part::Trigger, Part::Hud,   Part::OnFootCamera};

// One place (or one door of a shared place). Names are the hub's field names in the scene.
struct PlaceRow {
  const char* opener;
  const char* closer;
  std::span<const Step> opening;
  bool hubBindsEnter = true;  // false: the scene binds the enter button to the opener
  const char* prompt = nullptr;
  const char* enter = nullptr;
  const char* icon = nullptr;
  const char* trigger = nullptr;
  const char* canvas = nullptr;
  const char* extra = nullptr;
  const char* camera = nullptr;
  const char* pictureFrame = nullptr;  // an image whose sprite the Picture step sets
  const char* picture = nullptr;       // the sprite's name, a text field
  const char* caption = nullptr;       // a text element that the Caption step sets
  const char* captionText = nullptr;   // what it then reads; not a field
};

// A place's references, under the names its row gives.
struct PlaceRefs {
  vg::ObjectRef prompt;
  vg::Ref<vg::Button> enter;
  vg::ObjectRef icon;
  vg::Ref<OffCanvasPERSON> trigger;
  vg::ObjectRef canvas, extra, camera;
  vg::Ref<vg::Image> pictureFrame;
  std::string picture;
  vg::Ref<vg::Text> caption;
};

// In the order the hub binds the enter buttons when the scene starts.
inline constexpr std::array kPlaces = {
    PlaceRow{.opener = "AbreBanco", .closer = "FechaBanco", .opening = openings::kBank,
             .prompt = "CanvasDesejaBanco", .enter = "DesejaEntrarBanco", .icon = "IconeBanco", .canvas = "Banco"},
    PlaceRow{.opener = "AbreMercado", .closer = "FechaMercado", .opening = openings::kCounter,
             .prompt = "CanvasDesejaMercado", .enter = "DesejaEntrarMercado", .icon = "IconeMercado",
             .canvas = "CanvasDoMercado"},
    PlaceRow{.opener = "AbrePastelaria", .closer = "FechaPastelaria", .opening = openings::kCounter,
             .prompt = "CanvasDesejaPastelaria", .enter = "DesejaEntrarPastelaria", .icon = "IconePastelaria",
             .canvas = "CanvasDoPastelaria"},
    PlaceRow{.opener = "AbrePipoca", .closer = "FechaPipoca", .opening = openings::kCounter,
             .prompt = "CanvasDesejaPipoca", .enter = "DesejaEntrarPipoca", .icon = "IconePipoca",
             .canvas = "CanvasDoPipoca"},
    PlaceRow{.opener = "AbreBar", .closer = "FechaBar", .opening = openings::kCounter, .prompt = "CanvasDesejaBar",
             .enter = "DesejaEntrarBar", .icon = "IconeBar", .canvas = "CanvasDoBar"},
    PlaceRow{.opener = "AbreBar2", .closer = "FechaBar2", .opening = openings::kCounter, .hubBindsEnter = false,
             .prompt = "CanvasDesejaBarExpansao", .enter = "DesejaEntrarBarExpansao", .icon = "IconeBarExpansao",
             .canvas = "CanvasDoBarExpansao"},
    PlaceRow{.opener = "AbreConcessionaria", .closer = "FechaConcessionaria", .opening = openings::kDealer,
             .prompt = "CanvasDesejaConcessionaria", .enter = "DesejaEntrarConcessionaria",
             .icon = "IconeConcessionaria", .canvas = "CanvasConcessionaria", .extra = "ObjetoConcessionaria",
             .camera = "CameraConcessionaria"},
    PlaceRow{.opener = "AbreAutoEscola", .closer = "FechaAutoEscola", .opening = openings::kSchool,
             .prompt = "CanvasDesejaAutoEscola", .enter = "DesejaEntrarAutoEscola", .icon = "IconeAutoEscola",
             .trigger = "TrigAutoEscola", .canvas = "AutoEscola"},
    PlaceRow{.opener = "AbreRoupas", .closer = "FechaRoupas", .opening = openings::kShop,
             .prompt = "CanvasDesejaLojaRoupa", .enter = "DesejaEntrarRoupa", .icon = "IconeRoupa",
             .canvas = "RoupasCanvas", .camera = "CameraLoja"},
    PlaceRow{.opener = "AbreRoupas2", .closer = "FechaRoupas", .opening = openings::kShop,
             .prompt = "CanvasDesejaLojaRoupa2", .enter = "DesejaEntrarRoupa2", .icon = "IconeRoupa2",
             .canvas = "RoupasCanvas", .camera = "CameraLoja"},
    PlaceRow{.opener = "AbreBarbearia", .closer = "FechaBarbearia", .opening = openings::kBarber,
             .prompt = "CanvasDesejaBarbearia", .enter = "DesejaEntrarBarbearia", .icon = "IconeBarbearia",
             .canvas = "BarbeariaCanvas", .extra = "CadeiraBarbearia", .pictureFrame = "DinheiroInsuficiente",
             .picture = "Barber1", .caption = "Barbearia", .captionText = "BARBEARIA DO PEVRIM"},
    PlaceRow{.opener = "AbreBarbearia2", .closer = "FechaBarbearia", .opening = openings::kBarber,
             .prompt = "CanvasDesejaBarbearia2", .enter = "DesejaEntrarBarbearia2", .icon = "IconeBarbearia2",
             .canvas = "BarbeariaCanvas", .extra = "CadeiraBarbearia2", .pictureFrame = "DinheiroInsuficiente",
             .picture = "Barber2", .caption = "Barbearia", .captionText = "BARBEARIA TREVALO"},
};

// The roles of a row's fields, in the order each row declares them.
inline constexpr rows::Role kPrompt{&PlaceRow::prompt, &PlaceRefs::prompt};
inline constexpr rows::Role kEnter{&PlaceRow::enter, &PlaceRefs::enter};
inline constexpr rows::Role kIcon{&PlaceRow::icon, &PlaceRefs::icon};
inline constexpr rows::Role kTrigger{&PlaceRow::trigger, &PlaceRefs::trigger};
inline constexpr rows::Role kCanvas{&PlaceRow::canvas, &PlaceRefs::canvas};
inline constexpr rows::Role kExtra{&PlaceRow::extra, &PlaceRefs::extra};
inline constexpr rows::Role kCamera{&PlaceRow::camera, &PlaceRefs::camera};
inline constexpr rows::Role kPictureFrame{&PlaceRow::pictureFrame, &PlaceRefs::pictureFrame};
inline constexpr rows::Role kPicture{&PlaceRow::picture, &PlaceRefs::picture};
inline constexpr rows::Role kCaption{&PlaceRow::caption, &PlaceRefs::caption};
inline constexpr std::tuple kRoles{kPrompt, kEnter,        kIcon,    kTrigger, kCanvas,
                                   kExtra,  kCamera, kPictureFrame, kPicture, kCaption};

// The row of an opener, for the hub's own steps that name a place.
constexpr std::size_t place(std::string_view opener) {
  for (std::size_t i = 0; i < kPlaces.size(); ++i)
    if (opener == kPlaces[i].opener) return i;
  return kPlaces.size();  // fails the checks of its users at compile time
}

// The field a step acts on, for the places' own parts and the hub's shared ones.
constexpr const char* fieldOf(const PlaceRow& row, Part part) {
  switch (part) {
    case Part::Prompt: return row.prompt;
    case Part::Icon: return row.icon;
    case Part::Trigger: return row.trigger;
    case Part::Canvas: return row.canvas;
    case Part::Extra: return row.extra;
    case Part::Camera: return row.camera;
    case Part::Hud: return "CanvasPersonagem";
    case Part::OnFootCamera: return "CameraExterna";
    case Part::Picture: return row.pictureFrame && row.picture ? row.picture : nullptr;
    case Part::Caption: return row.captionText ? row.caption : nullptr;
  }
  return nullptr;
}

constexpr bool everyRowIsWhole() {
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const PlaceRow& row = kPlaces[i];
    if (!row.opener || !row.closer || !row.prompt || !row.enter || !row.icon || !row.canvas) return false;
    if (place(row.opener) != i) return false;  // each opener once
    for (const Step& step : row.opening) {
      if (!fieldOf(row, step.part)) return false;
      for (const Step& other : row.opening)  // each part once, as the close puts it back once
        if (&other != &step && other.part == step.part) return false;
    }
  }
  return true;
}
static_assert(everyRowIsWhole(), "a place lacks a name, repeats an opener, or opens a part twice or one its row does not name");

}  // namespace game::hub
