/*
 * Passes each platform service call straight on to the single engine::Host instance and hands back
 * its answer where there is one; no state is kept and nothing is checked here, so the outcome
 * depends on that host alone.
 */
#include "PlatformServices/GooglePlayServiceHelper.h"

#include "core/Engine.h"

void GooglePlayServiceHelper::reportLeaderboardRank() { engine::Host::instance().reportLeaderboardRank(); }

void GooglePlayServiceHelper::showLeaderboardRank() { engine::Host::instance().showLeaderboardRank(); }

bool GooglePlayServiceHelper::reportAchievement() { return engine::Host::instance().reportAchievement(); }

void GooglePlayServiceHelper::showAchievement() { engine::Host::instance().showAchievement(); }

void GooglePlayServiceHelper::preLoadADInterstitial() { engine::Host::instance().preLoadADInterstitial(); }

void GooglePlayServiceHelper::displayADInterstitial() { engine::Host::instance().displayADInterstitial(); }

void GooglePlayServiceHelper::finishGame() { engine::Host::instance().finishGame(); }
