// A family's fields from its table, through the scene loader: each row's names become
// fields, a name given by several rows is one field that serves them all, a part a row
// does not have is no field, and a reference a row names must be set.
#include <array>
#include <string>
#include <tuple>

#include "game/places/RowFields.h"
#include "game/platform/Component.h"
#include "game/platform/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace {

struct Post {
  const char* sign;
  const char* board;  // two posts share the town's board
  const char* label;  // a text field, not a reference
};
struct PostRefs {
  vg::ObjectRef sign, board;
  std::string label;
};

constexpr std::array kPosts = {
    Post{"PlacaA", "Quadro", "RotuloA"},
    Post{"PlacaB", "Quadro", nullptr},
    Post{"PlacaC", nullptr, "RotuloC"},
};
constexpr game::rows::Role kSign{&Post::sign, &PostRefs::sign};
constexpr game::rows::Role kBoard{&Post::board, &PostRefs::board};
constexpr game::rows::Role kLabel{&Post::label, &PostRefs::label};

class Posts : public vg::Component {
  VG_COMPONENT(Posts)
 public:
  std::array<PostRefs, kPosts.size()> posts;
  void fields(vg::FieldVisitor& v) override {
    game::rows::declare(v, kPosts, posts, std::tuple{kSign, kBoard, kLabel});
  }
  template <class T>
  T& ref(std::size_t i, const game::rows::Role<Post, PostRefs, T>& role) {
    return game::rows::ref(kPosts, posts, i, role);
  }
};

static_assert(game::rows::holder(kPosts, 1, &Post::board) == 0, "the second post's board is the first's");
static_assert(game::rows::holder(kPosts, 2, &Post::board) == 2, "a row without the part holds its own, empty");

class RowFieldsTest : public SceneFixture {
 protected:
  RowFieldsTest() { registry.add<Posts>(); }
  std::string errorOf(const std::string& postFields) {
    scenes["Posts"] = "objects:\n  - name: A\n  - name: B\n  - name: C\n  - name: Board\n"
                      "  - name: Holder\n    components:\n      - type: Posts\n" +
                      postFields;
    try {
      load("Posts");
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    return "";
  }
};

constexpr const char* kWhole =
    "        PlacaA: A\n        PlacaB: B\n        PlacaC: C\n        Quadro: Board\n"
    "        RotuloA: first\n        RotuloC: third\n";

TEST_F(RowFieldsTest, EachNameIsOneFieldAndASharedOneServesEveryRowThatGivesIt) {
  ASSERT_EQ(errorOf(kWhole), "");
  Posts& p = *at("Holder").getComponent<Posts>();
  EXPECT_EQ(p.ref(0, kSign).get(), &at("A"));
  EXPECT_EQ(p.ref(1, kSign).get(), &at("B"));
  EXPECT_EQ(p.ref(2, kSign).get(), &at("C"));
  EXPECT_EQ(p.ref(0, kBoard).get(), &at("Board"));
  EXPECT_EQ(p.ref(1, kBoard).get(), &at("Board"));
  EXPECT_EQ(p.ref(0, kLabel), "first");
  EXPECT_EQ(p.ref(2, kLabel), "third");
}

TEST_F(RowFieldsTest, AReferenceARowNamesMustBeSetAndAPartItLacksIsNoField) {
  const std::string withoutBoard = "        PlacaA: A\n        PlacaB: B\n        PlacaC: C\n";
  const std::string error = errorOf(withoutBoard);
  EXPECT_NE(error.find("Quadro"), std::string::npos) << error;
  EXPECT_NE(error.find("must be set"), std::string::npos) << error;
  // A text field may be left out; a name no row gives is refused.
  EXPECT_NE(errorOf(std::string(kWhole) + "        RotuloB: second\n").find("no such field"), std::string::npos);
}

}  // namespace
