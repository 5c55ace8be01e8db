#pragma once
// The whole UI layer in one include, for scene builders and game code.

#include "engine/ui_canvas.h"
#include "engine/ui_draw_list.h"
#include "engine/ui_event.h"
#include "engine/ui_event_system.h"
#include "engine/ui_event_trigger.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_selectable.h"
