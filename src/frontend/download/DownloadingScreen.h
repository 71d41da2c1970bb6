#pragma once

#include <string>

#include "frontend/download/Downloads.h"

namespace korvane {

/// The mission map's download of one scene's content: its scene bundle, then its resources bundle.
class JOQ_DownloadingScreen : public Component {
public:
    Ref<AssetBundleDownloader> sceneDownloader, resourceDownloader;
    std::string fileName;
    float downloadBarScaleX = 0;
    std::string baseUrl;

    void DownloadScene(const std::string& file);
    /// The panel's close button: stops whatever is still downloading.
    void DownloadFailed();

    void DownloadSuccessful(AssetBundleDownloader& downloader);
    void DownloadFailed(AssetBundleDownloader& downloader);
    void Progress(AssetBundleDownloader& downloader);

private:
    void OnCreate() override;
    void Unsubscribe();
    Ref<AssetBundleDownloader> StartDownload(const char* name, bool isScene);
};

}  // namespace korvane
