#include "PlatformServices/GooglePlayServiceHelper.h"

#include "core/Engine.h"

void GooglePlayServiceHelper::reportLeaderboardRank() { engine::Host::get().reportLeaderboardRank(); }

void GooglePlayServiceHelper::showLeaderboardRank() { engine::Host::get().showLeaderboardRank(); }

bool GooglePlayServiceHelper::reportAchievement() { return engine::Host::get().reportAchievement(); }

void GooglePlayServiceHelper::showAchievement() { engine::Host::get().showAchievement(); }

void GooglePlayServiceHelper::preLoadADInterstitial() { engine::Host::get().preLoadADInterstitial(); }

void GooglePlayServiceHelper::displayADInterstitial() { engine::Host::get().displayADInterstitial(); }

void GooglePlayServiceHelper::finishGame() { engine::Host::get().finishGame(); }
