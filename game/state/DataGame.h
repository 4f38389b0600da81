#pragma once
// The holder of the game's shared persistent state. The state lives in statics that every
// component reads and writes directly; this component restores them from the store when
// the scene starts, or seeds the store with them where it has no entry yet.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "game/platform/Component.h"

namespace game {

class DataGame : public vg::Component {
  VG_COMPONENT(DataGame)
 public:
  // The car families of the wheel and sound-system shops; the base family has no suffix.
  static constexpr int kFamilies = 6;
  static constexpr std::array<const char*, kFamilies> kFamilySuffix{"", "EVOQUE", "FOX", "KOMBI", "SAVEIRO", "SW4"};
  static constexpr int kCars = 20;       // Carro1 … Carro20; the garage sells 1 … 14
  static constexpr int kWheels = 4;      // 1 sport 1, 2 sport 2, 3 orbital, 4 BBS
  static constexpr int kSounds = 3;
  static constexpr int kHairColours = 5; // red, purple, white, yellow, green

  // Every static starts at zero / false when the program starts. Arrays are 0-based:
  // CarroFloat[2] is Carro3Float, RodaFloat[family][0] is Roda1Float<family>.
  static inline float SuspensionRear = 0, SuspensionFront = 0;
  static inline float Result = 0;  // the money balance in reais; may be negative
  static inline std::array<int, kFamilies> RodasIndex{};  // [0] RodasIndex, [1] RodasIndexEVOQUE, …
  static inline std::array<int, kFamilies> SonsIndex{};
  static inline int IndexCaixas = 0;
  static inline int SelectionIndexCar = 0;
  static inline std::array<bool, kCars> Carro{};
  static inline std::array<float, kCars> CarroFloat{};
  static inline std::array<std::array<bool, kWheels>, kFamilies> Roda{};
  static inline std::array<std::array<float, kWheels>, kFamilies> RodaFloat{};
  static inline std::array<std::array<bool, kSounds>, kFamilies> Som{};
  static inline std::array<std::array<float, kSounds>, kFamilies> SomFloat{};
  static inline std::array<bool, kHairColours> Cabelo{};
  static inline std::array<float, kHairColours> CabeloFloat{};
  static inline bool Fixa = false, Media = false, Baixa = false, Original = false;
  static inline float FixaFloat = 0, MediaFloat = 0, BaixaFloat = 0, OriginalFloat = 0;
  static inline bool UsarFixa = false, UsarMedia = false, UsarBaixa = false, UsarOriginal = false;
  static inline float UsarFixaFloat = 0, UsarMediaFloat = 0, UsarBaixaFloat = 0, UsarOriginalFloat = 0;

  // The objects tagged "DATA" found by the creation step.
  std::vector<vg::ObjectRef> Datas;

  void awake() override;
  void start() override;

  // Every static under its game name ("Carro3Float", "Roda2FloatSAVEIRO", "RodasIndexFOX").
  using StaticRef = std::variant<float*, int*, bool*>;
  struct Static {
    std::string name;
    StaticRef ref;
  };
  static const std::vector<Static>& statics();
  static const Static* findStatic(std::string_view name);
  // The same statics for scripts and tools, through the class's reflection.
  static void listStatics(std::vector<vg::NamedValue>& out);

  // The persisted statics: store key, store type, and the static(s) the entry fills.
  struct KeyRow {
    std::string key;
    std::vector<StaticRef> targets;  // all float or all int
  };
  static const std::vector<KeyRow>& keyTable();

  static void resetStatics();
};

}  // namespace game
