/*
 * Brings the game up step by step and then switches its scenes. The constructor runs the start-up
 * steps, and one that cannot go on throws a Fault and so ends the start. The settings file and the
 * save are both looked up in the user's folder, so that folder is opened before either. Boot and
 * LoadScene need a finished constructor, since the scenes they load rely on the wiring it does
 * last.
 */
#include "app/Application.h"

#include "app/Wiring.h"
#include "platform/core/Assets.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PropertyList.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Settings.h"
#include "platform/storage/UserFolder.h"

namespace korvane {
namespace {

constexpr const char* kSaveFileName = "save.db";
constexpr const char* kSettingsFileName = "settings.yaml";
constexpr int kFirstScene = 0;

constexpr const char* kEssentialTables[] = {"Plists/GameConfigurations.plist", "Plists/MissionConfigurations.plist",
                                            "Plists/WeaponsConfigurations.plist", "Plists/Achievements.plist"};

void CheckAssets() {
    const std::string folder = Assets::Folder().string();
    if (!std::filesystem::is_directory(folder)) throw Fault("The asset folder {} does not exist", folder);
    for (const char* table : kEssentialTables) {
        // A missing table is parsed as empty text, so it takes the same path as a damaged one.
        if (ReadPropertyList(Assets::TryRead(table).value_or(""))) continue;
        throw Fault("The asset folder {} is damaged: {} cannot be read", folder, table);
    }
}

void ApplySettings(const std::vector<std::string>& assignments) {
    const Path userSettings = UserFolder::Path() / kSettingsFileName;
    // The user's file is optional and goes first, so that assignments from the command line are
    // applied on top of it.
    if (std::filesystem::exists(userSettings)) Settings::ApplyFile(userSettings);
    for (const std::string& assignment : assignments) Settings::ApplyAssignment(assignment);
}

void OpenSave() {
    const Path path = UserFolder::Path() / kSaveFileName;
    try {
        PreferenceStore::Instance().Open(path);
    } catch (const SaveFileError& error) {
        throw Fault("The save {} cannot be opened: {}", path.string(), error.what());
    }
}

}  // namespace

// The engine member is built before this body runs, so it already has the asset folder from the
// options when CheckAssets asks for one. If a step throws, the destructor does not run, and
// neither does its ShutDown.
Application::Application(const LaunchOptions& options) : engine({.assets = options.assets, .seed = options.seed}) {
    CheckAssets();
    if (!options.data.empty()) UserFolder::Open(options.data);
    ApplySettings(options.settings);
    OpenSave();
    Screen::SetSize(options.width, options.height);
    WireGame(*this);
}

void Application::Boot() {
    Scenes::Load(kFirstScene);
    engine.FinishSceneChange();
}

void Application::LoadScene(std::string_view name) {
    Scenes::Load(name);
    engine.FinishSceneChange();
}

}  // namespace korvane
