/*
 * Switches off the whole object that carries the component, not just the component.
 */
#include "framework/core/hide_panel.h"

#include "engine/object/game_object.h"

void HidePanel::DeActive() { gameObject()->SetActive(false); }
