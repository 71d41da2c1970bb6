#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

/// All that the player asks of the mission around it, and tells it. Where a scene has no mission controller or no
/// in-mission screen, nothing holds the player back and nothing is told.
namespace korvane::MissionLink {

// What holds the player back

bool HasBegun();
bool HasFailed();
/// The screen is in its playing state: no pause, settings or result.
bool IsPlaying();
bool IsWalkingForbidden();
/// The last-chance offer is up. In the training it stops nothing.
bool IsOfferBlocking();
bool IsRewardPanelShown();
/// The older screen keeps the look pad dead for a scene's first moments.
bool IsLookPadDead();

// The body

/// Shows the offer and keeps `damage` for a refusal. False when the offer has been used.
bool OfferLastChance(float damage);
void ShowHealth(float hitPoints);
void BlinkHealthBar(bool on);
void HideRecoveryKit();
int RecoveryKitPrice();
/// At the moment of death; the failure screen follows with `ShowFailure`.
void MarkFailed();
void ShowFailure();

// The weapons

void ShowAmmunition(int magazine, int reserve, int capacity);
void ShowAmmunitionOnOlderScreen(int magazine, int reserve);
void PlayGrenadeThrowSound();
/// A shot that enemies can hear raises the alarm of the stealth missions.
void ReportLoudShot();
bool WantsLookDiagnostics();
void ShowLookDiagnostics(const std::string& text);

// Objectives and messages. Texts are English, and translated where they are shown.

void Toast(const std::string& text);
void ToastUnlessShowing(const std::string& text);
void GrenadeToast(const std::string& text);
void StartWarning(const std::string& text, int seconds);
void EndWarning();
void ReleaseHeldWave();

// For advertising and analytics

/// With every hit.
inline Signal<bool /*low*/> healthJudged;
/// In every physics step.
inline Signal<bool /*low*/> ammunitionJudged;
inline Signal<> playerKilled;
/// Once, as a mission starts.
inline Signal<> loadoutChosen;

}  // namespace korvane::MissionLink
