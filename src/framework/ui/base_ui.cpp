/*
 * Forwards to the UI manager by panel name; Show and Hide call it before switching the object on
 * or off.
 */
#include "framework/ui/base_ui.h"

namespace VantaFramework {

void BaseUI::Show() {
    Korvo::UI()->ShowUI(m_Lable);
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

void BaseUI::Hide() {
    Korvo::UI()->HideUI(m_Lable);
    gameObject()->SetActive(false);
}

void BaseUI::Close() { Korvo::UI()->Close(m_Lable); }

} // namespace VantaFramework
