#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Recharge::Model {
class RechargeShopGoodsInfo;
}

namespace Zel::Activity::View {

// Store purchases started by a tap go out at most once a second (real time), so a double tap pays once.
class PaymentGuard {
public:
    static constexpr double _interval = 1.0;
    // True (and the time is taken) when more than a second passed since the last accepted tap.
    bool Pass();

private:
    double _time = 0;
    bool m_any = false;
};

// Small steps the activity pages share.
struct ActivityPages {
    // The background of the code, password, recommend and share pages.
    static constexpr const char* CodePageBackground = "texture/huodongbeijing";
    // Starts the platform payment of a recharge good when the guard lets the tap through.
    static void Recharge(PaymentGuard& guard, uint32_t shopId);
    // Empties the grid, adds one reward icon per source (tip, touch and count shown, the quality effect when
    // asked) at that scale in percent, and lays the grid out.
    static void FillRewards(Engine::UIGrid* grid, const std::vector<Protocol::ClientSource>& sources,
                            float scale, bool showName = false, bool showEffect = false);
    // The half-body figure of a hero on a texture; an empty material when the hero or its picture is missing.
    static void ShowHeroFigure(Engine::UITexture* texture, uint32_t heroId);
    // A picture by path through the language-aware loader, with its pixel size when its header gives one; an
    // empty texture when the loader lacks it.
    static void ShowTexture(Engine::UITexture* texture, const std::string& path);
    // The fixed words of a page: each (path, word id) puts the word on the label at that path under the root;
    // a path that names no label is skipped, word 0 empties the label.
    struct Word {
        const char* path;
        uint32_t id;
    };
    static void ShowWords(Engine::SceneObject* root, std::initializer_list<Word> words);
    // A button's pulse: its scale tween restarted from the beginning and played forward, or stopped with
    // the button back at scale one.
    static void Pulse(Engine::TweenScale* tween, bool on);
    // A money price on its label, with the edition's currency sprite (atlas "main"); in an edition that shows
    // prices in dong, the dong sprite and label stand in for them (the others emptied and hidden).
    static void ShowMoneyPrice(Engine::UISprite* sprite, Engine::UILabel* label, Engine::UISprite* ynSprite,
                               Engine::UILabel* ynLabel, const std::string& price);
    // Hundredths of a currency unit as shown: whole units for a multiple of 100, else two decimals.
    static std::string PriceText(uint32_t hundredths);
    // The money price of a recharge good as shown.
    static std::string PriceText(const Recharge::Model::RechargeShopGoodsInfo& goods);
    // Whether the edition's prices are in yuan (the first of an activity's pair of goods ids).
    static bool YuanChannel();
    // The recharge-activity good (recharge-shop type 6) of a goods id, or null.
    static std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> ActivityGoods(uint32_t goodsId);
};

}  // namespace Zel::Activity::View
