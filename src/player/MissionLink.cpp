#include "player/MissionLink.h"

namespace korvane::MissionLink {

bool HasBegun() { return true; }
bool HasFailed() { return false; }
bool IsPlaying() { return true; }
bool IsWalkingForbidden() { return false; }
bool IsOfferBlocking() { return false; }
bool IsRewardPanelShown() { return false; }
bool IsLookPadDead() { return false; }
bool OfferLastChance(float) { return false; }
void ShowHealth(float) {}
void BlinkHealthBar(bool) {}
void HideRecoveryKit() {}
int RecoveryKitPrice() { return 0; }
void MarkFailed() {}
void ShowFailure() {}
void ShowAmmunition(int, int, int) {}
void ShowAmmunitionOnOlderScreen(int, int) {}
void PlayGrenadeThrowSound() {}
void ReportLoudShot() {}
bool WantsLookDiagnostics() { return false; }
void ShowLookDiagnostics(const std::string&) {}
void Toast(const std::string&) {}
void ToastUnlessShowing(const std::string&) {}
void GrenadeToast(const std::string&) {}
void Notify(const std::string&, float) {}
void StartWarning(const std::string&, int) {}
void EndWarning() {}
void CompleteObjective(int) {}
void AnnounceObjective(int, float) {}
void AnnounceObjectiveMapText(int, float) {}
void HideObjectiveArrow() {}
void ReleaseHeldWave() {}
void PlayVoiceOver(int, float) {}

}  // namespace korvane::MissionLink
