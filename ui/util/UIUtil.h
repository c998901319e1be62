#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/EHeroType.h"
#include "game/EPropertyType.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "game/ResTipsType.h"
#include "ui/util/IHeroTexts.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Protocol {
class ClientNoticeInfo;
class LOBBY2CLIENT_NoticeByTask_Ntf;
}  // namespace Zel::Protocol
namespace Zel::Home::Model {
class NpcData;
}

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
    static constexpr uint32_t WordPropertyLine = 10100556;      // {0} attribute name, {1} value
    static constexpr uint32_t WordPercent = 10100590;           // {0} value: a percent value
    static constexpr uint32_t WordPropertyNameBase = 10100300;  // + EPropertyType: the attribute's name
    static constexpr uint32_t WordHeroTypeBase = 10100570;      // + hero type: its display name
    static constexpr uint32_t WordNoActivity = 137000030;
    // Pages of the bag, numbered as the items' "PageSign" (Game::EItemPageType), which the bag passes.
    enum class EItemPageType : int32_t {
        Consume = 1,
        HeroSoul = 2,
        Stuff = 3,
        EquipChip = 4,
        Fashion = 6,
        AwkeItem = 7
    };
    // Shown above a view that opens after the home-town walk to its building; the body is its layout path.
    static constexpr const char* OPEN_VIEW_START_MOVE = "OPEN_VIEW_START_MOVE";
    static constexpr const char* SELECT_BATTLE_TYPE_VIEW = "ui/map_new/select_battle_type_view";
    static constexpr const char* CHAPTER_VIEW = "ui/map_new/chapter_info_view";
    static constexpr const char* LOTTERY_VIEW = "ui/lottery/lottery_view";
    static constexpr uint32_t NPC_ACTIVITY = 3, NPC_RANK = 4, NPC_BATTLE_TYPE = 5, NPC_LOTTERY = 6,
                              NPC_GUILD = 7, NPC_CHAPTER = 8;
    static constexpr const char* BUFF_ATLAS = "buff";
    static constexpr uint64_t RES_COUNT_LIMIT = 1000000;
    static constexpr uint64_t RES_COUNT_UNIT = 10000;

    // Tints: (0, 1, 1, 1) is drawn grey by the UI shader.
    static constexpr Engine::Color BTN_ENABLE_COLOR{1, 1, 1, 1};
    static constexpr Engine::Color BTN_DISABLE_COLOR{0, 1, 1, 1};
    static constexpr Engine::Color NormalColor{1, 1, 1, 1};
    static constexpr Engine::Color GrayColor{0, 1, 1, 1};
    // The campaign tracks' colours (Normal green, Hard yellow, Epic red, Legend orange); the chapter map's
    // stage points use them with blue for an ordinary stage.
    static constexpr Engine::Color NEW_CHAPTER_COLOR_GREEN{0.43f, 0.91f, 0.35f, 1};
    static constexpr Engine::Color NEW_CHAPTER_COLOR_YELLOW{1.0f, 0.85f, 0.26f, 1};
    static constexpr Engine::Color NEW_CHAPTER_COLOR_RED{0.93f, 0.27f, 0.23f, 1};
    static constexpr Engine::Color NEW_CHAPTER_COLOR_ORANGE{1.0f, 0.55f, 0.13f, 1};
    static constexpr Engine::Color NEW_CHAPTER_COLOR_BLUE{0.31f, 0.67f, 1.0f, 1};
    // Labels of a darkened (inactive) group.
    static constexpr Engine::Color DarkColor{129.0f / 255, 121.0f / 255, 121.0f / 255, 1};

    // The screen size some pages share (written by the pages that know it).
    static thread_local float REAL_SCREEN_WIDTH;
    static thread_local float REAL_SCREEN_HEIGHT;

    // The open animation on the object: FullScreenView grows it from scale 0 to its own scale, NormalView
    // pops it to 1.2 times its own scale and back, both in 0.2 s of real time; Null does nothing.
    static void PlayOpenViewAni(Engine::SceneObject* target, EViewAniType kind);
    // Grows the object from scale 0 to its own scale while it moves from `from` to `to` (local positions)
    // over `duration`, then sends `method` to the receiver.
    static void PlayOpenViewAni(Engine::SceneObject* target, Engine::Vector3 from, Engine::Vector3 to,
                                float duration, Engine::SceneObject* receiver, const std::string& method);
    // The close animation, then `method` is sent to the receiver: FullScreenView scales the object down to 0,
    // NormalView pops it to 1.2 times and back, both in 0.2 s; any other kind (or no object) sends it at
    // once. A close already running on the object is not started again.
    static void PlayCloseViewAni(Engine::SceneObject* target, Engine::SceneObject* receiver,
                                 const std::string& method, EViewAniType kind);

    // "[rrggbb]" + text + "[-]".
    static std::string FormatBBCodeString(const Engine::Color& color, std::string_view text);
    // The count in decimal below `limit`, else word 100100301 with count / unit.
    static std::string ParseResCount(uint64_t count, uint64_t limit = RES_COUNT_LIMIT,
                                     uint64_t unit = RES_COUNT_UNIT);
    // The same text on every label under the node, inactive ones included; nothing for an empty text or a
    // missing node.
    static void SetText(Engine::SceneObject* node, std::string_view text);
    // A picture through the language-aware loader (the language's copy, else the plain one): the texture
    // takes the path and the picture's size; a picture the content lacks is logged and leaves the texture
    // empty. True when the content ships it.
    static bool SetLanguageTexture(Engine::UITexture* texture, const std::string& path);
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
    static std::string GetBattleSolderHPBar(bool isEnemy) {
        return isEnemy ? "fight_monster_hpbar" : "fight_hero_hpbar";
    }
    static std::string GetBaseVipResIcon(uint32_t digit);
    // The two digits of the level (VipLevelDigits); a level below 10 hides the tens sprite.
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* tens, Engine::UISprite* units);
    static std::string GetSoulSpriteName() { return "soul"; }
    static std::string GetChipSpriteName() { return "soul"; }
    static std::string GetStuffEquipSpriteName() { return "soul"; }
    static std::string GetTipsBackgroundSpriteName() { return "skill_icon_des_bg"; }
    // 1 "fuwuqi_hong", 2 "daxiejiao_lv", 3 "daxiejiao_huang", otherwise "".
    static std::string GetStatusSpriteName(int32_t status);
    // Finished "daxiejiao_lv", else "daxiejiao_huang".
    static std::string GetStatusSpriteName(bool finished) {
        return finished ? "daxiejiao_lv" : "daxiejiao_huang";
    }
    // depth + 0 for "hero_1", + 1 for "hero_2", + 2 for "monster_1", depth for others.
    static int32_t ArrangeIconDepthByAtlas(std::string_view atlas, int32_t depth);
    // Word 10015000 + the shop kind.
    static std::string GetShopName(uint32_t shopKind);
    // The display name of a hero type (word 10100570 + type); empty for 0.
    static std::string GetHeroType(Game::EHeroType heroType);
    // Consume 10140040, Stuff 10140041, HeroSoul 10140042, EquipChip 10140043, Fashion 10140045, AwkeItem
    // 10140063; "" for any other page.
    static std::string GetItemBagPageName(EItemPageType page);
    // The named icon of the atlas "buff" on the sprite.
    static void SetBuffIcon(Engine::UISprite* sprite, const std::string& iconName);
    // The hero's portrait (its row's atlas and icon) on the sprite; an id without a row logs
    // "heroid not exist,heroid=" and the id and leaves the sprite.
    static void SetHeroPhoto(Engine::UISprite* sprite, uint32_t heroId);

    // Whether the player holds the cost's count of the base resource; otherwise shows the lack tips for the
    // cost and answers false.
    static bool CheckNeedBaseRes(const Game::GameResData& cost, Game::EBaseResType type);
    // The ways of getting a resource (the items feature's tips view installs it). Without one the request is
    // logged.
    using ResTipsHandler = std::function<void(const Game::GameResData&, Game::ResTipsType)>;
    ZEL_HOOK static thread_local ResTipsHandler showResTips;
    static void ShowResTips(const Game::GameResData& res, Game::ResTipsType type);

    // Attribute texts.
    static std::string GetPropertyNameByType(Game::EPropertyType type);
    // The number with at most 2 decimals; at `limit` and above word 100100301 with (number / unit rounded,
    // divided by 10).
    static std::string ParsePropertyValue(float value, float limit, float unit);
    // One name and one value text per non-zero attribute, the percent set first (word 10100590), then the
    // added set (percent too for the types of GameData.propertyPercentShowList). When both sets are empty the
    // names come from the growth sets with the value "0". `isShowWan` writes values through
    // ParsePropertyValue (limit, 1000); `isShowBaseHP` false leaves out BaseHp's attribute Hp.
    static void GetPropertyValue(const Game::PropertyData* add, const Game::PropertyData* percent,
                                 const Game::PropertyData* growAdd, const Game::PropertyData* growPercent,
                                 std::vector<std::string>& names, std::vector<std::string>& values,
                                 bool isShowWan = false, float limit = 0, bool isShowBaseHP = true);
    // The non-zero attributes of the flat and the percent set as names and value texts.
    static void ReadPropertyValue(std::vector<std::string>& names, std::vector<std::string>& values,
                                  const Game::PropertyData* add, const Game::PropertyData* percent);
    // Word 10100556 with (name, value) per non-zero attribute of the two sets; in the plain form each entry
    // ends in "\n", in the UI form (not the fate form) they follow each other; "" when there is nothing. A
    // type list, when not empty, keeps only those types.
    static std::string GetPropertyDataDescribe(const Game::PropertyData* add,
                                               const Game::PropertyData* percent, bool isUI = false,
                                               bool isFate = false,
                                               const std::vector<Game::EPropertyType>& types = {},
                                               bool isShowReduce = true, bool isShowBaseHP = true);
    // Word 10100556 with (name, value) per attribute line, joined; "" when there is none.
    static std::string GetSuitDetail(const Game::PropertyData* add, const Game::PropertyData* percent);
    // The sum of the sets (a new set).
    static Game::PropertyData TidyPropertyAddtionList(const std::vector<Game::PropertyData>& sets);

    // Opening views that sit in buildings of the home town: while the town camera can walk the main player to
    // the building's NPC, the walk starts, "OPEN_VIEW_START_MOVE" goes out with the view's path and the town
    // opens the view on arrival (true); otherwise `direct` runs at once (false).
    using WalkToNpc = std::function<bool(uint32_t npcId)>;
    ZEL_HOOK static thread_local WalkToNpc walkToNpc;
    static bool OpenViewAfterWalk(uint32_t npcId, const std::string& path,
                                  const std::function<void()>& direct);
    // A tap on an NPC's building at a screen point: its one function opened, the pop-up of its open
    // functions, or word 10040410 with the NPC's name and opening level while locked. The home installs it.
    using NpcSubFuncHandler =
        std::function<void(const Home::Model::NpcData& row, Engine::Vector3 screenPoint)>;
    ZEL_HOOK static thread_local NpcSubFuncHandler showNpcSubFuncView;
    static void ShowNpcSubFuncView(const Home::Model::NpcData& row, Engine::Vector3 screenPoint);
    // The battle-mode hub; `end` runs only when it opened at once.
    static void OpenSelectBattleTypeView(const std::function<void()>& end = {});
    static void OpenSelectBattleTypeViewDirect(const std::function<void()>& end = {});
    static void OpenChapterView();
    static void OpenChapterViewDirect();
    static void OpenLotteryView();
    static void OpenLotteryViewDirect();
    // The guild entry: the guild's window with a guild, the guild list without one. The guild installs
    // `guildEntryPath` (it knows whether the player has a guild); without it the list opens.
    static constexpr const char* GUILD_VIEW = "ui/guild/guild_view";
    static constexpr const char* GUILD_LIST_VIEW = "ui/guild/guild_list_view";
    ZEL_HOOK static thread_local std::function<std::string()> guildEntryPath;
    static void OpenGuildView();
    static void OpenGuildViewDirect();
    // The leaderboards: after the walk to the ranking building, the ranking of `kind` (its function must be
    // open for the arena kind 9 and the rebel kinds 10 and 11). The leaderboards install how a ranking is
    // asked for (kind, forced); without them the request is logged.
    ZEL_HOOK static thread_local std::function<void(int32_t kind, bool force)> requestRankData;
    static constexpr const char* RANK_VIEW = "ui/rank/rank_view";
    static void OpenRankView(int32_t kind = 1);
    static void OpenRankViewDirect(int32_t kind = 1);
    // The activity window, after the walk to the activity building; the activity controller installs how it
    // opens (the list is fetched first when none is held). The values name the activity to choose.
    static constexpr const char* ACTIVITY_VIEW = "ui/activity/activity_view";
    static void OpenActivityView(const std::vector<std::any>& values = {});
    static void OpenActivityViewDirect(const std::vector<std::any>& values = {});
    ZEL_HOOK static thread_local std::function<void(const std::vector<std::any>&)> openActivityView;

    // --- broadcast notices: the text of a server notice (word `wordsid` with {0} the player's name in the
    // colour of `playerstar` and {1} the value, the guild name for a new guild), and of a task notice (the
    // word its notice row names, with {0} the player's name in the colour of `quality` and the parameters
    // from {1}). The chat installs the task notice rows: the word, and whether and how urgently the notice
    // scrolls in the notice bar.
    struct NoticeTaskRow {
        uint32_t Words = 0;
        uint32_t Noticeshow = 0;
        uint32_t PRI = 0;
    };
    static std::string GetNoticeDesc(const Protocol::ClientNoticeInfo& notice);
    static std::string GetNoticeTaskDesc(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& notice);
    ZEL_HOOK static thread_local std::function<std::optional<NoticeTaskRow>(uint32_t noticeId)> noticeTaskRow;

    // --- heroes: answered by the texts the hero model installs; without them each call is logged and gives
    // an empty text, empty sets or false. A missing row gives the same empty answer.
    static void SetHeroTexts(std::shared_ptr<const IHeroTexts> texts);
    static const IHeroTexts* HeroTexts();
    // The name prefix of a strengthen level: word GameData.heroNamePrefixArr[level - 1] for levels 1 to the
    // list's length, else "".
    static std::string GetHeroPrefixByStrengthenLevel(uint32_t level);
    // Word 10100565 with (hero name, fate description), then "\n".
    static std::string GetFatePrompt(const IHeroTexts::FateData* fate, const IHeroTexts::HeroData* hero);
    static std::string GetFateDescribe(const IHeroTexts::FateData* fate);
    // Every fate of the hero, one line each, active ones marked.
    static std::string GetHeroFateShowDetail(const IHeroTexts::HeroInfo* hero);
    // The attribute bonus of a break skill at level 1 in the form of GetSuitDetail; "" for other skills.
    static std::string BreakSkillDesc(const IHeroTexts::SkillData* skill);
    static void PromptFashion(const IHeroTexts::HeroInfo* hero, Game::PropertyData& add,
                              Game::PropertyData& percent);
    static void PromptWings(const IHeroTexts::HeroInfo* hero, const IHeroTexts::HeroInfo* old,
                            Game::PropertyData& add, Game::PropertyData& percent);
    static void PromptHeroWaken(const IHeroTexts::HeroInfo* hero, const IHeroTexts::HeroInfo* old,
                                Game::PropertyData& add, Game::PropertyData& percent);
    // Words 10410053 to 10410056 (equip strengthen, equip refine, treasure strengthen, treasure refine) with
    // the goal level for each master kind whose goal level differs from the one last recorded on the hero,
    // joined by
    // "\n"; the lists get those masters' sets; the new levels are recorded.
    static std::string PromptMaster(IHeroTexts::HeroInfo* hero, IHeroTexts::PropertyList& add,
                                    IHeroTexts::PropertyList& percent);
    // The same for the kinds whose goal level differs between the copy and the hero, recording nothing.
    // The fates a fitted piece completes and the suit steps reached since `before`, with their sets.
    static std::string GetFataDetailByEquip(const IHeroTexts::HeroInfo* hero,
                                            const IHeroTexts::EquipNewInfo* piece,
                                            IHeroTexts::PropertyList& add, IHeroTexts::PropertyList& percent);
    static std::string GetSuitPrompt(const IHeroTexts::HeroInfo* hero,
                                     const std::map<uint32_t, uint32_t>& before,
                                     IHeroTexts::PropertyList& add, IHeroTexts::PropertyList& percent);
    static std::string PromptMasterByCloseUI(const IHeroTexts::HeroInfo* copy,
                                             const IHeroTexts::HeroInfo* hero, IHeroTexts::PropertyList& add,
                                             IHeroTexts::PropertyList& percent);
    // The open hero screen shows that owned hero.
    static bool ChosenDefaultHero(uint64_t heroGuid);
    // values: [tab index, item guid]: the equipment detail screen for the item and its wearer on that tab.
    static bool OpenEquipNewStrengthenViewDirect(const std::vector<uint64_t>& values);
    // values: [tab index (0 when empty), optional hero guid]: the hero screen, then the set-strengthen screen
    // for its current hero.
    static bool OpenEquipNewSystemStrengViewDirect(const std::vector<uint64_t>& values);
};

}  // namespace Zel::UI
