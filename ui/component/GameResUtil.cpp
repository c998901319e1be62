/*
 * Answers questions about a reward record by branching on its kind: base resources are resolved
 * from language words, name patterns and the game proxy, while other kinds go to the source
 * registered for them in a per-thread table. Colours, coloured names and the sort order build on
 * the quality and name lookups. The rest converts protocol records into GameResData and builds
 * icon widgets. A source has to be installed on the same thread before its kind is queried, or the
 * lookups fall back to empty values.
 */
#include "ui/component/GameResUtil.h"

#include <map>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayout.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "platform/SdkChannelData.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResSource.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {

// The widget's layout, or a bare object when there is none.
template <class T>
T* MakeWidget(const char* path, Engine::SceneObject* parent, const char* name) {
    Engine::SceneObject* object = nullptr;
    // Only an .xml asset is built as a layout. A missing asset or another extension goes on to the
    // bare object without a log line; a failed build is logged first.
    if (auto asset = Language::Load(path); asset && asset->extension == ".xml") {
        std::string error;
        object = Engine::UILayout::Build(asset->bytes, parent, path, &error);
        if (!object)
            GameBase::MDebug::LogError(std::string(path) + ": " + error);
    }
    if (!object)
        object = Engine::SceneObject::Create(name, parent);
    // The layout may already carry the component, so it is added only when absent, which avoids a
    // second one on the same object.
    T* widget = object->GetComponent<T>();
    return widget ? widget : object->AddComponent<T>();
}

}  // namespace

std::string GameResUtil::GetBaseResName(Game::EBaseResType type) {
    // The word id is the base plus the enum value: type 3 reads word 10010003, and its description
    // is word 10180003.
    return Language::GetLanguageById(WordBaseResName + static_cast<uint32_t>(type));
}

std::string GameResUtil::GetBaseResDesc(Game::EBaseResType type) {
    return Language::GetLanguageById(WordBaseResDesc + static_cast<uint32_t>(type));
}

namespace {
// One client's installed sources.
thread_local std::map<EGameResType, std::shared_ptr<const IGameResSource>> t_sources;
}  // namespace

// The table is thread-local, so a source set on one thread is not seen from another.
void GameResUtil::SetSource(EGameResType type, std::shared_ptr<const IGameResSource> source) {
    if (source)
        t_sources[type] = std::move(source);
    else
        t_sources.erase(type);
}

// The returned pointer is borrowed from the table. Replacing or removing the source may destroy
// it, so look it up for each use instead of keeping it.
const IGameResSource* GameResUtil::GetSource(EGameResType type) {
    auto it = t_sources.find(type);
    return it == t_sources.end() ? nullptr : it->second.get();
}

std::string GameResUtil::GetGameResName(const Game::GameResData& res) {
    if (res.eGameResType == EGameResType::RES)
        return GetBaseResName(static_cast<Game::EBaseResType>(res.subId));
    const IGameResSource* source = GetSource(res.eGameResType);
    return source ? source->Name(res.subId) : std::string();
}

std::string GameResUtil::GetGameResDescWordsId(const Game::GameResData& res) {
    if (res.eGameResType == EGameResType::RES)
        return GetBaseResDesc(static_cast<Game::EBaseResType>(res.subId));
    const IGameResSource* source = GetSource(res.eGameResType);
    return source ? source->Desc(res.subId) : std::string();
}

uint64_t GameResUtil::GetGameResCount(const Game::GameResData& res, bool heroSoul) {
    if (res.eGameResType == EGameResType::RES) {
        Game::GameProxy* proxy = Game::GameProxy::Instance();
        // Without a proxy instance the player's holding reads as 0.
        return proxy ? proxy->GetBaseRes(static_cast<Game::EBaseResType>(res.subId)) : 0;
    }
    const IGameResSource* source = GetSource(res.eGameResType);
    return source ? source->Count(res.subId, heroSoul) : 0;
}

uint32_t GameResUtil::GetGameResQuality(const Game::GameResData& res) {
    // Base resources never consult a source here, so their quality is 0 even if one were
    // registered for RES.
    const IGameResSource* source =
        res.eGameResType == EGameResType::RES ? nullptr : GetSource(res.eGameResType);
    return source ? source->Quality(res.subId) : 0;
}

std::any GameResUtil::GetParseResData(const Game::GameResData& res) {
    const IGameResSource* source =
        res.eGameResType == EGameResType::RES ? nullptr : GetSource(res.eGameResType);
    return source ? source->Row(res.subId) : std::any();
}

Engine::Color GameResUtil::GetGameResColor(const Game::GameResData& res) {
    // A base resource, or a kind without a source, takes the colour of quality 0.
    return GameUtil::GetColorByQuality(GetGameResQuality(res));
}

std::string GameResUtil::GetGameResColorName(const Game::GameResData& res, const Engine::Color& color) {
    // `color` applies to this branch only; the other kinds ignore it.
    if (res.eGameResType == EGameResType::RES)
        return UIUtil::FormatBBCodeString(color, GetGameResName(res));
    const IGameResSource* source = GetSource(res.eGameResType);
    // An id without a row returns a plain empty string here, before colour codes could be wrapped
    // around an empty name.
    if (!source || !source->Has(res.subId))
        return {};
    std::string colored = source->ColorName(res.subId);
    return colored.empty() ? UIUtil::FormatBBCodeString(GetGameResColor(res), source->Name(res.subId))
                           : colored;
}

std::string GameResUtil::GetFrameByQuality(uint32_t quality) {
    // Quality 0 is handled apart because the unsigned subtraction would wrap to 4294967295.
    // Quality 1 gives "frame_0" and quality 2 gives "frame_1", the same frame as quality 0.
    return quality == 0 ? "frame_1" : "frame_" + std::to_string(quality - 1);
}

std::string GameResUtil::GetBaseResIcon(Game::EBaseResType type, bool big) {
    // Type 2 gives "res_2", or "res_2_big" for the big icon.
    return "res_" + std::to_string(static_cast<uint32_t>(type)) + (big ? "_big" : "");
}

std::string GameResUtil::GetGameResAtlas(const Game::GameResData& res, bool big) {
    // Both sizes of a base resource icon share this atlas; `big` changes only the sprite name.
    if (res.eGameResType == EGameResType::RES)
        return BASE_RES_ATLAS;
    const IGameResSource* source = GetSource(res.eGameResType);
    return source ? source->Atlas(res.subId, big) : std::string();
}

std::string GameResUtil::GetGameResIcon(const Game::GameResData& res, bool big) {
    if (res.eGameResType == EGameResType::RES)
        return GetBaseResIcon(static_cast<Game::EBaseResType>(res.subId), big);
    const IGameResSource* source = GetSource(res.eGameResType);
    return source ? source->Icon(res.subId, big) : std::string();
}

std::vector<Game::GameResData> GameResUtil::ParseGameResDataList(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources, const std::string& critMark) {
    std::vector<Game::GameResData> out;
    if (!sources)
        return out;
    out.reserve(static_cast<size_t>(sources->size()));
    for (const Protocol::ClientSource& source : *sources) {
        out.push_back(ConvertGameResDataFromClientSource(source));
        // The mark comes from the caller and is written after the conversion, replacing whatever
        // the record held.
        out.back().critMark = critMark;
    }
    return out;
}

Game::GameResData GameResUtil::ConvertGameResDataFromClientSource(const Protocol::ClientSource& source) {
    return Game::GameResData(source);
}

std::vector<Game::GameResData> GameResUtil::ConvertGameResDataFromClientSource(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources, const std::string& critMark) {
    return ParseGameResDataList(sources, critMark);
}

// A sort predicate has to test for a result below 0, since 1 would also convert to true.
int GameResUtil::CompareGameResData(const Game::GameResData& a, const Game::GameResData& b) {
    // Comparing instead of subtracting keeps the sign right for unsigned ids and counts, where 1 -
    // 2 would wrap to a huge value.
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (int c = sign(static_cast<int32_t>(a.eGameResType), static_cast<int32_t>(b.eGameResType)))
        return c;
    // The arguments are swapped to sort downwards: with a at quality 5 and b at 3, sign(3, 5) is
    // -1 and a comes first.
    if (int c = sign(GetGameResQuality(b), GetGameResQuality(a)))
        return c;
    if (int c = sign(a.subId, b.subId))
        return c;
    // Swapped again, so of two otherwise equal records the one with count 10 precedes the one with
    // count 4.
    return sign(b.count, a.count);
}

std::string GameResUtil::ProcessPriceUnitDisplay() {
    auto row = Platform::SdkChannelData::GetSdkChannelData();
    return row && !row->coinIcon.empty() ? row->coinIcon : "currency_rmb";
}

GameResBigView* GameResUtil::GetBaseResBigView(Engine::SceneObject* parent, bool clearFirst) {
    // Clearing has to come before the build, or the new icon would be removed with the old
    // children.
    if (clearFirst)
        TransformUtil::ClearChildren(parent, false);
    return GetGameResBigView(parent);
}

GameResBigView* GameResUtil::GetGameResBigView(Engine::SceneObject* parent) {
    return MakeWidget<GameResBigView>(BIG_VIEW_PATH, parent, "game_res_big_view");
}

GameResSmallView* GameResUtil::GetGameResSmallView(Engine::SceneObject* parent) {
    return MakeWidget<GameResSmallView>(SMALL_VIEW_PATH, parent, "game_res_small_view");
}

}  // namespace Zel::UI
