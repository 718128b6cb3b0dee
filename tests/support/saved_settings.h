// The six values the settings page saves, as Pikorax.ini holds them, in the
// page's order (on top, style, arrangement, numbers only, details, filter),
// in UTF-8 and one blank apart: one comparison says which of them differ.
#pragma once

#include "core/common/encoding.h"
#include "core/common/settings_store.h"

#include <string>

inline std::string saved_page_settings()
{
    using pikora::SettingKey;
    std::string out;
    for (SettingKey key : {SettingKey::AlwaysOnTop, SettingKey::Style, SettingKey::Arrangement,
                           SettingKey::NumbersOnly, SettingKey::RecordDetails, SettingKey::BracketFilter}) {
        if (!out.empty())
            out += ' ';
        out += gbk::to_utf8(pikora::read_setting(key));
    }
    return out;
}
