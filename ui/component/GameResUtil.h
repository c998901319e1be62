#pragma once

#include <cstdint>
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

// Names, icons, counts and widgets of rewards and costs (GameResData). Base resources (RES) are answered here;
// items, heroes, equipment and seeds are answered by their features' tables once those exist, and read as
// empty names and zero counts until then.
class GameResUtil {
public:
    static constexpr uint32_t WordBaseResName = 10010000;  // + EBaseResType
    static constexpr uint32_t WordBaseResDesc = 10180000;  // + EBaseResType
    static constexpr const char* BIG_VIEW_PATH = "ui/common/game_res_big_view";
    static constexpr const char* SMALL_VIEW_PATH = "ui/common/game_res_small_view";
    static constexpr const char* BASE_RES_ATLAS = "baseres";

    static std::string GetGameResName(const Game::GameResData& res);
    static std::string GetBaseResName(Game::EBaseResType type);
    static std::string GetBaseResDesc(Game::EBaseResType type);
    static std::string GetGameResDescWordsId(const Game::GameResData& res);
    // How much of it the player holds; a hero counts as 1 or 0 (its soul items with `heroSoul`).
    static uint64_t GetGameResCount(const Game::GameResData& res, bool heroSoul = false);
    static uint32_t GetGameResQuality(const Game::GameResData& res);
    static Engine::Color GetGameResColor(const Game::GameResData& res);
    // The name wrapped in `color` (white unless given).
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
        const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources, const std::string& critMark = {});
    static Game::GameResData ConvertGameResDataFromClientSource(const Protocol::ClientSource& source);

    // A new big reward icon from its layout, under `parent` (whose children are cleared first when asked).
    static GameResBigView* GetBaseResBigView(Engine::SceneObject* parent, bool clearFirst = false);
    static GameResBigView* GetGameResBigView(Engine::SceneObject* parent = nullptr);
    // A new small reward icon, not parented.
    static GameResSmallView* GetGameResSmallView(Engine::SceneObject* parent = nullptr);
};

}  // namespace Zel::UI
