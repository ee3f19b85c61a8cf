/*
 * Checks the game scene after the logo: the layers it holds and their order, the flags that tell
 * the start layer from play, what the back key does in each state, and the clipping around the
 * main layer. Cases reach their state with launch(), runLogo() and tapStartAndWaitForPlay(), or
 * with startPlay() for all three. MainGameScene and UIButtonPause are reached through
 * getInstance(), and several checks compare those objects with the nodes found in the scene.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonPause.h"

namespace {

using game_test::GameOptions;
using game_test::GameTest;

using MainGameSceneTest = GameTest;

TEST_F(MainGameSceneTest, SceneHoldsTheMainLayerAtZeroAndTheStartLayerAtOne) {
    launch();
    runLogo();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Fatal, because the lines below index both children.
    ASSERT_EQ(scene->getChildren().size(), 2u);
    EXPECT_EQ(scene->getChildren()[0]->getName(), "MainGameScene");
    EXPECT_EQ(scene->getChildren()[0]->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getChildren()[1]->getName(), "LayerStart");
    EXPECT_EQ(scene->getChildren()[1]->getLocalZOrder(), 1);
    // A matching name does not prove identity; this ties the singleton to the very node in the
    // scene.
    EXPECT_EQ(scene->getChildren()[0], MainGameScene::getInstance());
}

TEST_F(MainGameSceneTest, FlagsFollowTheStartLayer) {
    launch();
    runLogo();
    MainGameScene* main = MainGameScene::getInstance();
    EXPECT_TRUE(main->getIsStartLayerOn());
    EXPECT_FALSE(main->getGameOver());
    // Returns once UIButtonPause is in the scene, so by then the start layer must be gone and its
    // flag cleared.
    tapStartAndWaitForPlay();
    EXPECT_FALSE(main->getIsStartLayerOn());
    EXPECT_EQ(sceneChild("LayerStart"), nullptr);
}

TEST_F(MainGameSceneTest, BareInstanceBeforeTheGameSceneReportsTheStartLayerUp) {
    launch();
    // The logo is still running, so this instance is not the scene's layer. A pointer kept from
    // here would be out of date after runLogo(), so getInstance() is asked again below.
    EXPECT_TRUE(MainGameScene::getInstance()->getIsStartLayerOn());
    runLogo();
    EXPECT_EQ(MainGameScene::getInstance(), sceneChild("MainGameScene")) << "the real layer replaces the bare one";
}

TEST_F(MainGameSceneTest, PlayLayersJoinTheSceneAtOneInOrder) {
    startPlay();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    std::string names;
    for (engine::Node* child : scene->getChildren()) {
        // The filter leaves out the main layer, which sits at 0. Every name gets a space after it,
        // hence the one at the end of the expected text.
        if (child->getLocalZOrder() == 1) {
            names += child->getName() + " ";
        }
    }
    EXPECT_EQ(names, "LayerLife UIButtonBall UIButtonPause ");
}

TEST_F(MainGameSceneTest, BackKeyOnTheStartLayerOpensNothing) {
    launch();
    runLogo();
    runner().backKey();
    runner().step(2);
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(MainGameSceneTest, BackKeyTogglesTheExitMenu) {
    startPlay();
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    runner().backKey();
    runner().step(1);
    // The button's own pointer and the node tree are checked separately, here and after closing,
    // so a menu that has left the scene but is still remembered would fail.
    EXPECT_NE(pauseButton->getExitMenuInstance(), nullptr);
    EXPECT_NE(findNode("LayerExitMenu"), nullptr);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    // The director is paused now, yet the second key press must still be handled and the menu gone
    // two frames later.
    runner().backKey();
    runner().step(2);
    EXPECT_EQ(pauseButton->getExitMenuInstance(), nullptr);
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(MainGameSceneTest, BackKeyWhileTheGameIsOverOpensNothing) {
    startPlay();
    // Setting the flag directly avoids having to play until the game is lost.
    MainGameScene::getInstance()->setGameOver(true);
    runner().backKey();
    runner().step(1);
    EXPECT_EQ(UIButtonPause::getInstance()->getExitMenuInstance(), nullptr);
}

TEST_F(MainGameSceneTest, DrawingIsClippedToTheWindow) {
    GameOptions options;
    // The options skip drawing by default, but this case inspects draw commands. It must be set
    // before launch(), which copies it into the run options.
    options.skipDrawing = false;
    launch(options);
    runLogo();
    // Wherever the main layer is drawn, scissor on comes before its first quad and off
    // after its last: two custom commands around the layer's quads.
    runner().step(1);
    const engine::Renderer& renderer = engine::Director::instance().getRenderer();
    std::size_t customs = 0;
    for (const engine::DrawCommand& command : renderer.commands()) {
        customs += command.kind == engine::DrawCommand::Kind::Custom;
    }
    EXPECT_EQ(customs, 2u);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(renderer.commands().empty());
    // The start layer lies above the main layer and outside the clipping.
    EXPECT_EQ(renderer.commands().back().kind, engine::DrawCommand::Kind::Quads);
}

}  // namespace
