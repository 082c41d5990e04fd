/*
 * Checks the expression language and the YAML templates, repeats and faults built upon it.
 * Expressions are computed directly against a scope, while documents are written to the content
 * folder, baked and read back from the package. Both kinds of result are flattened to text by
 * Spelled, so one string comparison covers a whole tree.
 */
#include "bake/documents/expression.h"
#include "bake/documents/yaml.h"
#include "content_folder.h"

namespace {

using engine::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lists and maps are spelled recursively with members in their stored order, so a comparison also
// checks order. A map {a: [1, 2]} gives "{a: [1, 2]}".
std::string Spelled(const Value& value) {
  std::vector<std::string> parts;
  if (value.IsList()) {
    for (const Value& item : value.Items()) parts.push_back(Spelled(item));
    return fmt::format("[{}]", fmt::join(parts, ", "));
  }
  if (!value.IsMap()) return value.AsText();
  for (const auto& [key, member] : value.Members()) parts.push_back(key + ": " + Spelled(member));
  return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

class Documents : public ContentFolder {
 protected:
  // Each call overwrites the same document and bakes again, so one test can expand several texts.
  // A bake with faults fails the test here.
  std::string Expanded(std::string_view yaml) {
    Write("game/it.data.yaml", yaml);
    return Spelled(Baked()->ReadDocument("it.data").value_or(Value()));
  }
};

TEST(Expression, Computes) {
  // "none" has no value, which lets the cases try how an empty value behaves in conditions.
  const bake::Scope scope{bake::ParseYaml("{n: 3, word: cat, none: , row: {sizes: [4, 5]}}", "scope")};
  // Angles are in degrees, and numbers are tidied when spelled: 0.1 * 3 gives 0.3 and -0 gives 0.
  // The case with 1 / none passes only because && stops at its empty left side and the branch not
  // chosen is left alone. A text that is one expression keeps its type, so ${row} stays a map.
  const std::pair<const char*, const char*> cases[] = {
      {"${1 + n * 2 - -1}", "8"},
      {"${10 - 4 - 3} ${(1 + n) / 8} ${7 % n}", "3 0.5 1"},
      {"${sin(180)} ${0.1 * n} ${-0}", "0 0.3 0"},
      {"art/${word + 's'}${n}", "art/cats3"},
      {"${row.sizes[n - 2]} ${len(row.sizes)} ${max(floor(2.7), 1)}", "5 2 2"},
      {"${n < 3} ${n <= 3} ${n > 2} ${n >= 4} ${n == 3.0} ${word != 'cat'}", "false true true false true false"},
      {"${none || row.absent || word}", "cat"},
      {"${none && 1 / none ? unknown : !none}", "true"},
      {"${row}", "{sizes: [4, 5]}"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(Spelled(bake::Substitute(text, scope)), result) << text;
  // The sizes are indexed from 0, so [2] is just past the end of the two.
  for (const char* bad : {"${}", "${n +}", "${n n}", "${1 / 0}", "${word * 2}", "${row.sizes[2]}", "${f(1)}", "${n"}) {
    EXPECT_THROW(bake::Substitute(bad, scope), engine::ContentError) << bad;
  }
}

TEST_F(Documents, UseFillsParametersAndIsOverridden) {
  Write("base/_parts/leg.template.yaml", "{params: {side: }, tag: ${side}}");
  // A default may use another parameter: with size 3, half becomes 1.5. The language comes from
  // the package's own parameters.
  Write("game/_animal.template.yaml", R"(
params: {size: 1, half: ${size / 2}}
Body: {at: [${size}, ${half}], voice: ${language}}
children: [{use: _parts/leg, with: {side: left}}, {name: Tail}])");
  // Children merge by name: "leg", named after its template, gains a member in place, while the
  // unmatched Hat goes to the end.
  EXPECT_EQ(Expanded(R"(
use: _animal
with: {size: 3}
Body: {voice: none}
children: [{name: Hat}, {name: leg, active: false}])"),
            "{Body: {at: [3, 1.5], voice: none}, "
            "children: [{tag: left, name: leg, active: false}, {name: Tail}, {name: Hat}], name: _animal}");
}

TEST_F(Documents, EachRepeatsOverTables) {
  // The fish has no legs, so the part falls back on its default of 0.
  Write("game/pets.table.yaml", "[{pet: cat, legs: 4}, {pet: fish}, {pet: hen, legs: 2}]");
  Write("game/pet.part.yaml", "{params: {pet: , legs: 0}, is: ${pet}-${legs}}");
  EXPECT_EQ(Expanded("[{each: pets, use: pet}]"), "[{is: cat-4}, {is: fish-0}, {is: hen-2}]");
  // The condition drops the fish but does not renumber the rest: the index goes from 0 to 2 and
  // the count stays 3.
  EXPECT_EQ(Expanded("[a, {each: pets, if: ${legs}, emit: ${index}/${count}}, z]"), "[a, 0/3, 2/3, z]");
  // A number repeats that many times with items from 1, and "outer" reaches the enclosing repeat.
  EXPECT_EQ(Expanded("[{each: [a, b], emit: {each: 2, emit: ${outer.item}${item}}}]"), "[a1, a2, b1, b2]");
  // Over a map, a repeat yields members instead of items, and a false condition removes the member
  // altogether.
  EXPECT_EQ(Expanded("{m: {each: {x: 1, y: 2}, ${key}s: ${item}}, gone: {if: false}}"), "{m: {xs: 1, ys: 2}}");
}

TEST_F(Documents, EveryFaultIsReportedAtItsLineAndThePackageIsRefused) {
  Write("game/a.scene.yaml", R"(nodes:
  - Sprocket:
  - SpriteRenderer: {colour: "#fff"}
  - use: shown
    with: {picture: art/absent})");
  Write("game/shown.template.yaml", "{params: {picture: }, SpriteRenderer: ${picture}}");
  Write("game/b.data.yaml", "a: 1\na: 2");
  Write("game/c.data.yaml", "\nuse: c");
  Write("game/d.data.yaml", "use: shown");
  Write("game/e.data.yaml", "use: shown\nwith: {pitcure: x}");
  Write("game/f.data.yaml", "a: 1\nb: [${size}]");
  Write("game/g.data.yaml", "a: 1\n b: [");
  Write("game/h.data.yaml", "picture: noto:unicorn");
  EXPECT_THAT(Bake().faults, ElementsAre("content/game/a.scene.yaml:2: unknown type \"Sprocket\"",
                                         "content/game/a.scene.yaml:3: SpriteRenderer has no field \"colour\"",
                                         "content/game/a.scene.yaml:5: unknown engine.Sprite \"art/absent\"",
                                         "content/game/b.data.yaml:2: \"a\" is written twice",
                                         "content/game/c.data.yaml:2: \"c\" uses itself",
                                         "content/game/d.data.yaml:1: \"shown\" needs the parameter \"picture\"",
                                         "content/game/e.data.yaml:2: \"shown\" has no parameter \"pitcure\"",
                                         "content/game/f.data.yaml:2: unknown parameter \"size\" in ${size}",
                                         HasSubstr("content/game/g.data.yaml:2: "),
                                         "content/game/h.data.yaml:1: there is no drawing \"noto:unicorn\""));
  // One fault is enough to keep the whole package from being written.
  EXPECT_FALSE(std::filesystem::exists(options.assets / "game"));
  EXPECT_EQ(Bake().faults.size(), 10u) << "a refused package must not pass for an unchanged one";
}

}  // namespace
