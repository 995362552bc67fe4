#include "services/channel/channel_binding.h"

#include <array>

namespace Vanta {

namespace {

// The mini-game platforms keep saves in their cloud; the app stores keep them on the device.
// Sibling channels of one platform share its adapter class.
constexpr std::array<ChannelBinding, 14> kBindings = {{
    {AppChannel::WeChat_Lumen, "WeChatLumenSdk", true, "wxl"},
    {AppChannel::Vivo_Lumen, "VivoLumenSdk", true, "vvl"},
    {AppChannel::Oppo_Lumen, "OppoLumenSdk", true, "opl"},
    {AppChannel::QuillGoogle, "QuillGoogleSdk", false, "qgg"},
    {AppChannel::Pella, "PellaSdk", false, "pel"},
    {AppChannel::Android_Light, "AndroidLightSdk", false, "adl"},
    {AppChannel::Douyin_Lumen_Android, "DouyinLumenSdk", true, "dya"},
    {AppChannel::Douyin_Lumen_IOS, "DouyinLumenSdk", true, "dyi"},
    {AppChannel::IOS_Tarn_China, "IOSTarnSdk", false, "itc"},
    {AppChannel::IOS_Tarn_Sea, "IOSTarnSdk", false, "its"},
    {AppChannel::Kuaishou_Lumen_Android, "KuaishouLumenSdk", true, "ksa"},
    {AppChannel::Kuaishou_Lumen, "KuaishouLumenSdk", true, "ksl"},
    {AppChannel::Huawei_Lumen, "HuaweiLumenSdk", true, "hwl"},
    {AppChannel::Bilibili_Lumen, "BilibiliLumenSdk", true, "bll"},
}};

} // namespace

std::span<const ChannelBinding> ChannelBindings() { return kBindings; }

const ChannelBinding* FindChannelBinding(AppChannel channel) {
    for (const ChannelBinding& binding : kBindings) {
        if (binding.channel == channel) return &binding;
    }
    return nullptr;
}

} // namespace Vanta
