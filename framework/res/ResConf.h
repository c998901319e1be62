#pragma once

namespace GameBase::ResMgr {

enum class EResPlatform { unknown = 0, standalonewindows = 1, iphone = 2, android = 3, webplayer = 4 };

// The platform whose resource tree the client reads; its member name is the folder name.
struct ResConf {
    static constexpr EResPlatform eResPlatform = EResPlatform::android;
    static constexpr const char* PlatformName() { return "android"; }
};

}  // namespace GameBase::ResMgr
