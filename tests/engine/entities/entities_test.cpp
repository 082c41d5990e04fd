/*
 * Changes entities in a small pool and checks which signals, errors and system reactions follow. A
 * reactive system gathers entities as they change and handles them only when executed, so the
 * tests make their changes first and then ask for a turn. What holds at that turn, not at the
 * change, decides what the system is given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/entities/reactive_system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Error messages call it "score", without the suffix and in lower case.
struct ScoreComponent {
  int points = 0;
};
// With no fields it is a flag: Set switches it on, and Set(false) off.
struct Hidden {};
// Left out of the pool's mask below, so setting it must throw.
struct Foreign {};

// Creation indexes start at 0, so this cannot be taken for an entity.
constexpr int kOnlyDestroyed = -1;

class Recorder : public ReactiveSystem {
 public:
  Recorder(EntityPool& pool, const EntityTrigger& trigger, const Matcher& ensure = {})
      : ReactiveSystem(pool, trigger, ensure) {}

  // Empties the record as it returns it, so each turn shows only its own reactions.
  std::vector<int> Turn() {
    Execute();
    return std::exchange(_seen, {});
  }

 private:
  // An empty list still leaves a mark, which tells a reaction without entities from no reaction at
  // all.
  void React(const Entities& entities) override {
    if (entities.empty()) _seen.push_back(kOnlyDestroyed);
    for (const auto& entity : entities) _seen.push_back(entity->CreationIndex());
  }

  std::vector<int> _seen;
};

class EntitiesTest : public testing::Test {
 protected:
  EntityPool pool{"Game", MaskOf<ScoreComponent, Hidden>()};
};

TEST_F(EntitiesTest, AnEqualReplacementIsAnnouncedButAnUnchangedFlagIsNot) {
  Entity& entity = pool.CreateEntity().Add<ScoreComponent>(1).Set<Hidden>();
  EntityGroup& group = pool.Group<ScoreComponent, Hidden>();
  std::vector<std::string> heard;
  const Connection added = group.added.Connect([&](Entity&) { heard.emplace_back("added"); });
  const Connection removed = group.removed.Connect([&](Entity&) { heard.emplace_back("removed"); });
  const Connection updated = group.updated.Connect([&](Entity&) { heard.emplace_back("updated"); });

  // The flag is already on, so Set is silent. Replacing 1 by 1 still takes the entity out of the
  // group and back in, then reports the update.
  entity.Set<Hidden>().Replace<ScoreComponent>(1);

  EXPECT_THAT(heard, ElementsAre("removed", "added", "updated"));
}

TEST_F(EntitiesTest, MisuseThrows) {
  Entity& entity = pool.CreateEntity();
  EXPECT_THROW(entity.Get<ScoreComponent>(), EntityError);
  EXPECT_THROW(entity.Remove<ScoreComponent>(), EntityError);
  EXPECT_THROW(entity.Set<Foreign>(), EntityError);
  // The first Add takes effect before the second throws. The pool's Set below depends on that: it
  // fails because an entity with a score already exists.
  EXPECT_THROW(entity.Add<ScoreComponent>(1).Add<ScoreComponent>(2), EntityError);
  EXPECT_THAT([&] { pool.Set<ScoreComponent>(3); },
              ThrowsMessage<EntityError>(HasSubstr("Could not set score!\nGame")));
  // With two holders there is no unique score to get.
  pool.CreateEntity().Add<ScoreComponent>(4);
  EXPECT_THROW(pool.Get<ScoreComponent>(), EntityError);
}

TEST_F(EntitiesTest, AReactiveSystemSeesEachLiveMatchingEntityOnceInOrder) {
  const Matcher shown = AllOf<ScoreComponent>().NoneOf<Hidden>();
  Recorder system(pool, OnAdded(shown), shown);
  Entity* entities[] = {&pool.CreateEntity(), &pool.CreateEntity(), &pool.CreateEntity(), &pool.CreateEntity()};
  // Replace adds the component where it is missing. Entity 3 changes twice but keeps its first
  // place and is listed once. Entity 1 is then hidden and 2 destroyed before the turn, which
  // leaves 3 and 0.
  for (const int index : {3, 2, 1, 0, 3}) entities[index]->Replace<ScoreComponent>(index);
  entities[1]->Set<Hidden>();
  pool.DestroyEntity(*entities[2]);
  EXPECT_THAT(system.Turn(), ElementsAre(3, 0));
  EXPECT_THAT(system.Turn(), ElementsAre());

  entities[0]->Replace<ScoreComponent>(5);
  // Deactivating drops the change to entity 0 already gathered, and the one to 3 goes unseen.
  // Unhiding 1 after activation makes it match again, which counts as added.
  system.Deactivate();
  entities[3]->Replace<ScoreComponent>(5);
  system.Activate();
  entities[1]->Set<Hidden>(false);
  EXPECT_THAT(system.Turn(), ElementsAre(1));
}

TEST_F(EntitiesTest, RemovingAUniqueComponentWakesASystemThatWatchesRemovals) {
  pool.Set<ScoreComponent>(1);
  Recorder system(pool, OnRemoved(AllOf<ScoreComponent>()));
  // The entity is gone by the time of the turn, so the system reacts with an empty list.
  pool.Remove<ScoreComponent>();
  EXPECT_THAT(system.Turn(), ElementsAre(kOnlyDestroyed));
}

TEST_F(EntitiesTest, AResetEmptiesHandlesAndGroupsAndSilencesOldSystems) {
  Recorder system(pool, OnAddedOrRemoved(AllOf<ScoreComponent>()));
  const Ref<Entity> entity = pool.Set<ScoreComponent>(1);
  EXPECT_THAT(system.Turn(), ElementsAre(0));

  pool.Reset();

  EXPECT_FALSE(entity);
  EXPECT_FALSE(pool.Has<ScoreComponent>());
  // Numbering starts again at 0. The new entity has the watched component, yet the system made
  // before the reset must not react to it.
  EXPECT_EQ(pool.Replace<ScoreComponent>(2).CreationIndex(), 0);
  EXPECT_THAT(system.Turn(), ElementsAre());
}

}  // namespace
}  // namespace engine
