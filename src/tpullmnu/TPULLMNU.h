#pragma once
// The pull-down menu: settings, layout and the menu itself.
#include "tpullmnu/menu_layout.h"
#include "tpullmnu/menu_settings.h"
#include "tpullmnu/pull_down_menu.h"
