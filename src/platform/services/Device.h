#pragma once

#include <string>
#include <string_view>

/// What the game asks of the machine that it runs on.
namespace korvane::Device {

/// 32 hexadecimal digits, drawn once and kept in the user's folder. They say nothing about the hardware.
const std::string& UniqueId();

/// The two-letter code of the user's first language, such as "fr"; "en" when the system names none.
std::string Language();

std::string Model();
std::string OperatingSystem();

/// Logs the link and hands it to the browser or the mail composer. Only http, https and mailto links are opened;
/// answers whether this one was.
bool OpenUrl(std::string_view url);

/// Until this is called a link is only logged, so that tests and the driver never start a browser.
void LetLinksOpen();

}  // namespace korvane::Device
