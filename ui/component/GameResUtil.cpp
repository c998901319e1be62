#include "ui/component/GameResUtil.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayout.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

using GameBase::Language::Language;
using Game::EGameResType;

namespace {

// The widget's layout, or a bare object when there is none.
template <class T>
T* MakeWidget(const char* path, Engine::SceneObject* parent, const char* name) {
    Engine::SceneObject* object = nullptr;
    if (auto asset = Language::Load(path); asset && asset->extension == ".xml") {
        std::string error;
        object = Engine::UILayout::Build(asset->bytes, parent, path, &error);
        if (!object) GameBase::MDebug::LogError(std::string(path) + ": " + error);
    }
    if (!object) object = Engine::SceneObject::Create(name, parent);
    T* widget = object->GetComponent<T>();
    return widget ? widget : object->AddComponent<T>();
}

}  // namespace

std::string GameResUtil::GetBaseResName(Game::EBaseResType type) {
    return Language::GetLanguageById(WordBaseResName + static_cast<uint32_t>(type));
}

std::string GameResUtil::GetBaseResDesc(Game::EBaseResType type) {
    return Language::GetLanguageById(WordBaseResDesc + static_cast<uint32_t>(type));
}

std::string GameResUtil::GetGameResName(const Game::GameResData& res) {
    if (res.eGameResType == EGameResType::RES) return GetBaseResName(static_cast<Game::EBaseResType>(res.subId));
    return {};
}

std::string GameResUtil::GetGameResDescWordsId(const Game::GameResData& res) {
    if (res.eGameResType == EGameResType::RES) return GetBaseResDesc(static_cast<Game::EBaseResType>(res.subId));
    return {};
}

uint64_t GameResUtil::GetGameResCount(const Game::GameResData& res, bool heroSoul) {
    (void)heroSoul;
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    if (!proxy) return 0;
    if (res.eGameResType == EGameResType::RES) return proxy->GetBaseRes(static_cast<Game::EBaseResType>(res.subId));
    return 0;
}

uint32_t GameResUtil::GetGameResQuality(const Game::GameResData&) { return 0; }

Engine::Color GameResUtil::GetGameResColor(const Game::GameResData& res) {
    return GameUtil::GetColorByQuality(GetGameResQuality(res));
}

std::string GameResUtil::GetGameResColorName(const Game::GameResData& res, const Engine::Color& color) {
    return UIUtil::FormatBBCodeString(color, GetGameResName(res));
}

std::string GameResUtil::GetFrameByQuality(uint32_t quality) {
    return quality == 0 ? "frame_1" : "frame_" + std::to_string(quality - 1);
}

std::string GameResUtil::GetBaseResIcon(Game::EBaseResType type, bool big) {
    return "res_" + std::to_string(static_cast<uint32_t>(type)) + (big ? "_big" : "");
}

std::string GameResUtil::GetGameResAtlas(const Game::GameResData& res, bool) {
    return res.eGameResType == EGameResType::RES ? BASE_RES_ATLAS : std::string();
}

std::string GameResUtil::GetGameResIcon(const Game::GameResData& res, bool big) {
    if (res.eGameResType == EGameResType::RES) return GetBaseResIcon(static_cast<Game::EBaseResType>(res.subId), big);
    return {};
}

std::vector<Game::GameResData> GameResUtil::ParseGameResDataList(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources, const std::string& critMark) {
    std::vector<Game::GameResData> out;
    if (!sources) return out;
    out.reserve(static_cast<size_t>(sources->size()));
    for (const Protocol::ClientSource& source : *sources) {
        out.push_back(ConvertGameResDataFromClientSource(source));
        out.back().critMark = critMark;
    }
    return out;
}

Game::GameResData GameResUtil::ConvertGameResDataFromClientSource(const Protocol::ClientSource& source) {
    return Game::GameResData(source);
}

GameResBigView* GameResUtil::GetBaseResBigView(Engine::SceneObject* parent, bool clearFirst) {
    if (clearFirst) TransformUtil::ClearChildren(parent, false);
    return GetGameResBigView(parent);
}

GameResBigView* GameResUtil::GetGameResBigView(Engine::SceneObject* parent) {
    return MakeWidget<GameResBigView>(BIG_VIEW_PATH, parent, "game_res_big_view");
}

GameResSmallView* GameResUtil::GetGameResSmallView(Engine::SceneObject* parent) {
    return MakeWidget<GameResSmallView>(SMALL_VIEW_PATH, parent, "game_res_small_view");
}

}  // namespace Zel::UI
