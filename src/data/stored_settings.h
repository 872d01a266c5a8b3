#pragma once

// The settings as named texts, which is how they are stored. A new setting needs its line in stored_settings.cpp.

#include "data/settings.h"

namespace sp {

struct Configuration {
    Settings module;
    CompanySettings company;
    Options options;
};

/// Like `changeSettings`, for settings of all three kinds in one step.
void changeConfiguration(const std::function<void(Configuration&)>& change);

enum class SettingsOwner { Firm, Workstation };
using SettingTexts = std::map<std::string, std::string>;

/// All but the firm's name and address, which have a table of their own.
SettingTexts toTexts(Configuration configuration, SettingsOwner owner);
/// A setting without a text, or with an unreadable one, keeps its value.
void applyTexts(Configuration& configuration, SettingsOwner owner, const SettingTexts& texts);

}  // namespace sp
