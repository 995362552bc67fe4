#pragma once

namespace Scrapfur {

class CommonTool {
public:
    CommonTool() = delete;

    /// An overseas build: Google, IOSOverseas, QuillGoogle and IOS_Tarn_Sea always; Pella and
    /// Android_Light when the implementation reports the HuaWei_Sea sub-channel.
    static bool IsSeaApp();
};

} // namespace Scrapfur
