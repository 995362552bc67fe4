#pragma once

#include "framework/ui/simple_mono.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_listener.h"

#include <string>

namespace VantaFramework {

/// A panel: what the UI manager opens by class name. Its lifecycle is loading → created (OnInit,
/// OnShow) → hidden and shown any number of times (OnHide, OnShow) → closed (OnClose, Dispose,
/// destroyed). Register for messages in OnInit and remove them in OnClose.
class BaseUI : public SimpleMono {
public:
    /// The name the panel is registered under: its class name.
    const std::string& Lable() const { return m_Lable; }
    void SetLable(std::string lable) { m_Lable = std::move(lable); }

    /// The layer the panel lives on; its layout sets it.
    UILayer layer = UILayer::Bottom;

    virtual void OnInit(const ObjectArgs& /*args*/) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

    /// OnShow through the manager, then on top of its layer and visible.
    void Show();
    /// OnHide through the manager, then hidden.
    void Hide();
    void Close();

private:
    std::string m_Lable;
};

} // namespace VantaFramework
