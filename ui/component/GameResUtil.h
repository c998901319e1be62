#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

class GameResBigView;
class GameResSmallView;
class IGameResSource;

// Names, icons, counts and widgets of rewards and costs (GameResData). Base resources (RES) are answered
// here; items, heroes, equipment and seeds by the source their feature installed (SetSource); a kind without
// a source reads as empty names and zero counts.
class GameResUtil {
public:
    static constexpr uint32_t WordBaseResName = 10010000;  // + EBaseResType
    static constexpr uint32_t WordBaseResDesc = 10180000;  // + EBaseResType
    static constexpr const char* BIG_VIEW_PATH = "ui/common/game_res_big_view";
    static constexpr const char* SMALL_VIEW_PATH = "ui/common/game_res_small_view";
    static constexpr const char* BASE_RES_ATLAS = "baseres";

    // The source of a reward kind (null removes it); the last one installed answers.
    static void SetSource(Game::EGameResType type, std::shared_ptr<const IGameResSource> source);
    static const IGameResSource* GetSource(Game::EGameResType type);

    static std::string GetGameResName(const Game::GameResData& res);
    static std::string GetBaseResName(Game::EBaseResType type);
    static std::string GetBaseResDesc(Game::EBaseResType type);
    static std::string GetGameResDescWordsId(const Game::GameResData& res);
    // How much of it the player holds; a hero counts as 1 or 0 (its soul items with `heroSoul`).
    static uint64_t GetGameResCount(const Game::GameResData& res, bool heroSoul = false);
    static uint32_t GetGameResQuality(const Game::GameResData& res);
    // The config row behind it: the item, hero, equipment or seed row (a shared pointer to the row class),
    // empty for any other kind or an id without a row.
    static std::any GetParseResData(const Game::GameResData& res);
    static Engine::Color GetGameResColor(const Game::GameResData& res);
    // A base resource's name wrapped in `color` (white unless given); for the other kinds the config's
    // coloured name, else the name in its quality colour.
    static std::string GetGameResColorName(const Game::GameResData& res,
                                           const Engine::Color& color = Engine::Color(1, 1, 1, 1));

    // "frame_" + (quality - 1); "frame_1" for quality 0.
    static std::string GetFrameByQuality(uint32_t quality);
    static std::string GetIconBgByQuality(uint32_t) { return "resbg"; }
    // Icon sprite of a base resource: "res_<type>", "_big" added for the big icon.
    static std::string GetBaseResIcon(Game::EBaseResType type, bool big = false);
    static std::string GetGameResAtlas(const Game::GameResData& res, bool big = false);
    static std::string GetGameResIcon(const Game::GameResData& res, bool big = false);

    // One record per source, in order, each with the crit mark.
    static std::vector<Game::GameResData> ParseGameResDataList(
        const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources,
        const std::string& critMark = {});
    static Game::GameResData ConvertGameResDataFromClientSource(const Protocol::ClientSource& source);
    // The sources as records in order, each with the crit mark; empty for none.
    static std::vector<Game::GameResData> ConvertGameResDataFromClientSource(
        const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources,
        const std::string& critMark = {});
    // The display order of reward lists: by kind (base resources first), then the higher quality, then the
    // smaller id, then the larger count. Negative, 0 or positive.
    static int CompareGameResData(const Game::GameResData& a, const Game::GameResData& b);
    // The price unit sprite: the edition's coin icon, "currency_rmb" when it has none.
    static std::string ProcessPriceUnitDisplay();

    // A new big reward icon from its layout, under `parent` (whose children are cleared first when asked).
    static GameResBigView* GetBaseResBigView(Engine::SceneObject* parent, bool clearFirst = false);
    static GameResBigView* GetGameResBigView(Engine::SceneObject* parent = nullptr);
    // A new small reward icon, not parented.
    static GameResSmallView* GetGameResSmallView(Engine::SceneObject* parent = nullptr);
};

}  // namespace Zel::UI
