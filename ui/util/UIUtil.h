#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {

// Shared helpers of the views: colours, texts, sprite names and the open and close animations.
class UIUtil {
public:
    // The kinds of view animation.
    enum class EViewAniType : int32_t {
        Null = 0,
        FullScreenView = 1,
        NormalView = 2,
    };

    static constexpr float VIEW_ANI_SECONDS = 0.2f;
    static constexpr float NORMAL_VIEW_POP = 1.2f;
    static constexpr uint32_t WordTenThousands = 100100301;
    static constexpr uint32_t WordShopBase = 10015000;
    static constexpr uint64_t RES_COUNT_LIMIT = 1000000;
    static constexpr uint64_t RES_COUNT_UNIT = 10000;

    // Tints: (0, 1, 1, 1) is drawn grey by the UI shader.
    static constexpr Engine::Color BTN_ENABLE_COLOR{1, 1, 1, 1};
    static constexpr Engine::Color BTN_DISABLE_COLOR{0, 1, 1, 1};
    static constexpr Engine::Color NormalColor{1, 1, 1, 1};
    static constexpr Engine::Color GrayColor{0, 1, 1, 1};
    // Labels of a darkened (inactive) group.
    static constexpr Engine::Color DarkColor{129.0f / 255, 121.0f / 255, 121.0f / 255, 1};

    // The screen size some pages share (written by the pages that know it).
    static thread_local float REAL_SCREEN_WIDTH;
    static thread_local float REAL_SCREEN_HEIGHT;

    // The open animation on the object: FullScreenView grows it from scale 0 to its own scale, NormalView pops
    // it to 1.2 times its own scale and back, both in 0.2 s of real time; Null does nothing.
    static void PlayOpenViewAni(Engine::SceneObject* target, EViewAniType kind);
    // Grows the object from scale 0 to its own scale while it moves from `from` to `to` (local positions) over
    // `duration`, then sends `method` to the receiver.
    static void PlayOpenViewAni(Engine::SceneObject* target, Engine::Vector3 from, Engine::Vector3 to, float duration,
                                Engine::SceneObject* receiver, const std::string& method);
    // The close animation, then `method` is sent to the receiver: FullScreenView scales the object down to 0,
    // NormalView pops it to 1.2 times and back, both in 0.2 s; any other kind (or no object) sends it at once.
    // A close already running on the object is not started again.
    static void PlayCloseViewAni(Engine::SceneObject* target, Engine::SceneObject* receiver, const std::string& method,
                                 EViewAniType kind);

    // "[rrggbb]" + text + "[-]".
    static std::string FormatBBCodeString(const Engine::Color& color, std::string_view text);
    // The count in decimal below `limit`, else word 100100301 with count / unit.
    static std::string ParseResCount(uint64_t count, uint64_t limit = RES_COUNT_LIMIT, uint64_t unit = RES_COUNT_UNIT);
    // The same text on every label under the node, inactive ones included; nothing for an empty text or a
    // missing node.
    static void SetText(Engine::SceneObject* node, std::string_view text);
    // Normal colours on the button's sprites when `enable`, grey otherwise.
    static void ChangeButtonColor(bool enable, Engine::SceneObject* button);
    // `notEnough` when owned < needed, else `enough`.
    static void ChangeResUILabelColor(Engine::UILabel* label, uint64_t needed, uint64_t owned,
                                      const Engine::Color& enough, const Engine::Color& notEnough);
    // The recorded colours of labels, for SetChildColor.
    using LabelColors = std::vector<std::pair<Engine::Ref<Engine::UILabel>, Engine::Color>>;
    // Records every label's colour under the node.
    static LabelColors RecordLabelColors(Engine::SceneObject* node);
    // Active: every sprite normal, every recorded label its recorded colour; inactive: every sprite grey and
    // every recorded label (129, 121, 121, 255).
    static void SetChildColor(Engine::SceneObject* node, const LabelColors& labels, bool active);

    // Sprite names.
    static std::string GetBattleSolderHPBar(bool isEnemy) { return isEnemy ? "fight_monster_hpbar" : "fight_hero_hpbar"; }
    static std::string GetBaseVipResIcon(uint32_t digit);
    // Levels above 9 show "vip_1" on the tens sprite and the units digit; lower levels hide the tens sprite.
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* tens, Engine::UISprite* units);
    static std::string GetSoulSpriteName() { return "soul"; }
    static std::string GetChipSpriteName() { return "soul"; }
    static std::string GetStuffEquipSpriteName() { return "soul"; }
    static std::string GetTipsBackgroundSpriteName() { return "skill_icon_des_bg"; }
    // 1 "fuwuqi_hong", 2 "daxiejiao_lv", 3 "daxiejiao_huang", otherwise "".
    static std::string GetStatusSpriteName(int32_t status);
    // Finished "daxiejiao_lv", else "daxiejiao_huang".
    static std::string GetStatusSpriteName(bool finished) { return finished ? "daxiejiao_lv" : "daxiejiao_huang"; }
    // depth + 0 for "hero_1", + 1 for "hero_2", + 2 for "monster_1", depth for others.
    static int32_t ArrangeIconDepthByAtlas(std::string_view atlas, int32_t depth);
    // Word 10015000 + the shop kind.
    static std::string GetShopName(uint32_t shopKind);
};

}  // namespace Zel::UI
