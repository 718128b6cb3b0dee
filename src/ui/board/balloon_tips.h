// Attaches the balloon tips to their units, found by object name under the
// window: the home page's category boxes, the statistics word buttons, the
// records page's two notes and the settings page's two.
#pragma once

#include "core/board/balloon_tips.h"

#include <vector>

class QWidget;

// Once, at window creation, after the settings and the memo are loaded.
void register_balloon_tips(QWidget* window);
// The tips of one list whose units are found under `root`; a unit that is
// not there gets none. A page built later can attach its own list with it.
void attach_balloon_tips(QWidget* root, const std::vector<pikora::BalloonTip>& tips);
