/*
 * Checks how the dispatcher delivers touches and keys when listeners claim, swallow, are disabled,
 * or come and go from inside a handler. Touch listeners made by the fixture append short marks to
 * one shared journal, so a single string comparison checks both who was called and in what order.
 * Several tests then replace one callback of such a listener to change the dispatcher in the
 * middle of a dispatch. The layer tests add a running scene, since there the listener's life
 * follows the layer's.
 */
#include "EngineTest.h"

namespace engine_test {
namespace {

using engine::EventListenerTouchOneByOne;
using engine::Touch;

class EventDispatcherTest : public EngineTest {
protected:
    engine::EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
    // A listener that writes its name and the phase it hears ("a+" began, "a~" moved,
    // "a-" ended, "ax" cancelled) into the journal.
    EventListenerTouchOneByOne* addListener(const std::string& name, int priority, bool claims, bool swallows) {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name and the claim are captured by value because the callback outlives this call.
        // The value returned here decides whether the listener hears the rest of the touch.
        listener->onTouchBegan = [this, name, claims](Touch*) {
            journal_ += name + "+ ";
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*) { journal_ += name + "~ "; };
        listener->onTouchEnded = [this, name](Touch*) { journal_ += name + "- "; };
        listener->onTouchCancelled = [this, name](Touch*) { journal_ += name + "x "; };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }
    // One complete touch, so a claimant left in place leaves three marks and a listener that
    // declines leaves one.
    void tap() {
        dispatcher().dispatchTouchBegan({10, 10});
        dispatcher().dispatchTouchMoved({12, 10});
        dispatcher().dispatchTouchEnded({12, 10});
    }
    std::string journal_;
};

struct ListenerSpec {
    const char* name;
    int priority;
    bool claims;
    bool swallows;
};

// The title becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct DispatchCase {
    const char* title;
    std::vector<ListenerSpec> listeners;  // in order of registration
    const char* expectedJournal;
};

class TouchDispatch : public EventDispatcherTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(TouchDispatch, OffersTouchesByPriorityThenRegistration) {
    for (const ListenerSpec& spec : GetParam().listeners) {
        addListener(spec.name, spec.priority, spec.claims, spec.swallows);
    }
    tap();
    EXPECT_EQ(journal_, GetParam().expectedJournal);
}

// In priority_first the order of registration is a, b, c, but the priorities 5, -1 and 0 give b,
// c, a: lower numbers go first. In two_claimants a phase reaches both listeners before the next
// phase starts, hence "a~ b~ a- b-" and not "a~ a- b~ b-". In swallowing_needs_a_claim a declines,
// so its swallow flag has no effect and b still gets the touch.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchDispatch,
    ::testing::Values(
        DispatchCase{
            "priority_first", {{"a", 5, false, false}, {"b", -1, false, false}, {"c", 0, false, false}}, "b+ c+ a+ "},
        DispatchCase{"registration_breaks_ties", {{"a", 0, false, false}, {"b", 0, false, false}}, "a+ b+ "},
        DispatchCase{"claimant_hears_the_rest", {{"a", 0, true, false}, {"b", 0, false, false}}, "a+ b+ a~ a- "},
        DispatchCase{"swallowed_touch_goes_no_further", {{"a", 0, true, true}, {"b", 1, true, false}}, "a+ a~ a- "},
        DispatchCase{"swallowing_needs_a_claim", {{"a", 0, false, true}, {"b", 1, true, false}}, "a+ b+ b~ b- "},
        DispatchCase{"two_claimants", {{"a", 0, true, false}, {"b", 1, true, false}}, "a+ b+ a~ b~ a- b- "}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(EventDispatcherTest, CancelledTouchReachesTheClaimant) {
    addListener("a", 0, true, true);
    dispatcher().dispatchTouchBegan({1, 1});
    dispatcher().dispatchTouchCancelled({1, 1});
    // The cancellation ended the claim, so this move has no one to go to and must leave no mark.
    dispatcher().dispatchTouchMoved({2, 2});
    EXPECT_EQ(journal_, "a+ ax ");
}

TEST_F(EventDispatcherTest, DisabledListenerIsSkipped) {
    // Enabled, this listener would claim and swallow the touch before b. Since b declines, its one
    // mark is the whole journal.
    addListener("a", 0, true, true)->setEnabled(false);
    addListener("b", 1, false, false);
    tap();
    EXPECT_EQ(journal_, "b+ ");
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringDispatchIsNeverCalledAgain) {
    EventListenerTouchOneByOne* first = addListener("a", 0, true, false);
    EventListenerTouchOneByOne* second = addListener("b", 1, true, false);
    // Replaces the callback set by addListener. At priority 0 it runs before b at priority 1, so b
    // is removed while its turn in the same dispatch is still to come, and even the first tap must
    // show no b.
    first->onTouchBegan = [&](Touch*) {
        journal_ += "a+ ";
        dispatcher().removeEventListener(second);
        return true;
    };
    runFrames(1);  // the dispatcher holds the only references, so removal frees them
    tap();
    tap();
    EXPECT_EQ(journal_, "a+ a~ a- a+ a~ a- ");
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

TEST_F(EventDispatcherTest, ClaimantRemovedMidTouchHearsNoEnd) {
    EventListenerTouchOneByOne* listener = addListener("a", 0, true, true);
    // The listener claims the touch, then removes itself on the move. The claim must go with it,
    // or the end of the tap would add "a- ".
    listener->onTouchMoved = [&](Touch*) {
        journal_ += "a~ ";
        dispatcher().removeEventListener(listener);
    };
    tap();
    EXPECT_EQ(journal_, "a+ a~ ");
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchFirstSeesTheNextTouch) {
    EventListenerTouchOneByOne* first = addListener("a", 0, false, false);
    bool added = false;
    first->onTouchBegan = [&](Touch*) {
        journal_ += "a+ ";
        if (!added) {
            added = true;
            // Priority -10 ranks before a, yet the newcomer must hear nothing of the touch being
            // dispatched, not even its move and end. In the second tap it comes first, claims and
            // swallows, so a leaves no mark.
            addListener("n", -10, true, true);
        }
        return false;
    };
    tap();
    EXPECT_EQ(journal_, "a+ ");
    journal_.clear();
    tap();
    EXPECT_EQ(journal_, "n+ n~ n- ");
}

TEST_F(EventDispatcherTest, TouchCarriesItsLocationAndStart) {
    EventListenerTouchOneByOne* listener = addListener("a", 0, true, true);
    engine::Vec2 start;
    engine::Vec2 end;
    // The start stays at the point where the touch began while the location follows the latest
    // phase: (10, 10) and (40, 0), with the move to (30, 5) in neither.
    listener->onTouchEnded = [&](Touch* touch) {
        start = touch->getStartLocation();
        end = touch->getLocation();
    };
    dispatcher().dispatchTouchBegan({10, 10});
    dispatcher().dispatchTouchMoved({30, 5});
    dispatcher().dispatchTouchEnded({40, 0});
    EXPECT_EQ(start, engine::Vec2(10, 10));
    EXPECT_EQ(end, engine::Vec2(40, 0));
}

// A menu layer that closes itself from its own touch handler and then still uses itself.
class SelfClosingLayer : public engine::Layer {
public:
    // The callbacks capture a bare this and the listener is registered before the layer has a
    // parent, so onExit has to unregister it before the layer is freed.
    bool init() override {
        engine::Layer::init();
        listener_ = EventListenerTouchOneByOne::create();
        listener_->onTouchBegan = [](Touch*) { return true; };
        listener_->onTouchEnded = [this](Touch*) { close(); };
        engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener_, 0);
        return true;
    }
    // Runs when the layer leaves the running scene, here from within close. Without the removal
    // the dispatcher would keep callbacks that point at a freed layer.
    void onExit() override {
        engine::Director::instance().getEventDispatcher().removeEventListener(listener_);
        engine::Layer::onExit();
    }
    // Called from the ended callback, so removing the layer also unregisters the listener whose
    // handler is still running. The result goes through aliveAfterRemoval, which must be set
    // before a touch ends.
    void close() {
        removeFromParent(true);
        // Still a whole object here: the dispatcher holds back the release.
        *aliveAfterRemoval = getReferenceCount() > 0 && getParent() == nullptr && !isRunning();
    }
    // Points at a variable of the test, because the layer itself is gone by the time the result is
    // read.
    bool* aliveAfterRemoval = nullptr;

private:
    EventListenerTouchOneByOne* listener_ = nullptr;
};

TEST_F(EventDispatcherTest, LayerRemovedInItsOwnTouchHandlerLivesUntilTheHandlerReturns) {
    engine::Scene* scene = startScene();
    // Counted after the scene exists but before the layer does, so an equal count at the end means
    // the layer was freed and the scene was not.
    const long before = engine::Node::liveCount();
    bool aliveAfterRemoval = false;
    auto* layer = engine::createAutoreleased<SelfClosingLayer>();
    layer->aliveAfterRemoval = &aliveAfterRemoval;
    scene->addChild(layer);
    runFrames(1);  // only the scene holds it now
    tap();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_EQ(engine::Node::liveCount(), before) << "freed once the handler returned";
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, KeyListenerRemovedDuringDispatchIsNotCalled) {
    std::string heard;
    auto* second = engine::EventListenerKeyboard::create();
    second->onKeyReleased = [&](engine::KeyCode) { heard += "b"; };
    auto* first = engine::EventListenerKeyboard::create();
    // Runs first, at priority 0, and removes the listener due next. Two dispatches must therefore
    // give "aa"; a "b" would mean the removed listener was still called.
    first->onKeyReleased = [&](engine::KeyCode) {
        heard += "a";
        dispatcher().removeEventListener(second);
    };
    dispatcher().addEventListenerWithFixedPriority(first, 0);
    dispatcher().addEventListenerWithFixedPriority(second, 1);
    runFrames(1);
    dispatcher().dispatchKeyReleased(engine::KeyCode::Back);
    dispatcher().dispatchKeyReleased(engine::KeyCode::Back);
    EXPECT_EQ(heard, "aa");
}

class KeyLayer : public engine::Layer {
public:
    void onKeyReleased(engine::KeyCode key) override { keys.push_back(key); }
    std::vector<engine::KeyCode> keys;
};

TEST_F(EventDispatcherTest, KeyboardLayerHearsKeysOnlyWhileInTheRunningScene) {
    engine::Scene* scene = startScene();
    auto* layer = engine::createAutoreleased<KeyLayer>();
    // The test's own reference keeps the layer and its recorded keys readable after
    // removeFromParent; the release at the end balances it.
    layer->retain();
    layer->setKeyboardEnabled(true);
    // The layer has no parent yet, so this key must not arrive. Of the three keys sent only the
    // second may be recorded: one Back, and no Enter from after the removal.
    dispatcher().dispatchKeyReleased(engine::KeyCode::Back);
    scene->addChild(layer);
    director().pause();
    dispatcher().dispatchKeyReleased(engine::KeyCode::Back);
    layer->removeFromParent();
    dispatcher().dispatchKeyReleased(engine::KeyCode::Enter);
    EXPECT_EQ(layer->keys, std::vector<engine::KeyCode>{engine::KeyCode::Back}) << "delivered while paused too";
    layer->release();
}

}  // namespace
}  // namespace engine_test
