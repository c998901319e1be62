/*
 * Turns two snapshots of the client into one line naming what differs between them. Take copies
 * the open views, resource values, item counts and flying texts out of the running game, and Since
 * is called on the later snapshot with the earlier one as its argument. The comparison uses the
 * copied values, except that item names are looked up in the live item list while the line is
 * built.
 */
#include "app/ConsoleChanges.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/model/ItemProxy.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace ZelApp {

namespace {

using Zel::Game::EBaseResType;

// The base resources a player reads on the screens, by the names the console prints.
constexpr std::pair<EBaseResType, const char*> kResources[] = {
    {EBaseResType::Level, "level"},
    {EBaseResType::Exp, "exp"},
    {EBaseResType::VipLevel, "vip"},
    {EBaseResType::VipExp, "vip exp"},
    {EBaseResType::Gold, "gold"},
    {EBaseResType::Diamond, "diamonds"},
    {EBaseResType::TiLi, "stamina"},
    {EBaseResType::TiLiMax, "stamina max"},
    {EBaseResType::JingLi, "energy"},
    {EBaseResType::JingLiMax, "energy max"},
    {EBaseResType::SkillPoint, "skill points"},
    {EBaseResType::HeroExp, "hero exp"},
    {EBaseResType::HeroSoul, "hero souls"},
    {EBaseResType::CoinJingJi, "arena coins"},
    {EBaseResType::CoinYuanZheng, "crusade coins"},
    {EBaseResType::CoinGuild, "guild coins"},
    {EBaseResType::ArenaScore, "arena score"},
    {EBaseResType::TaskScore, "task score"},
    {EBaseResType::Crystal, "crystals"},
    {EBaseResType::Medal, "medals"},
    {EBaseResType::Food, "food"},
};

// Walks depth first, and an object being destroyed cuts off its whole subtree. The component's
// address is the key, so two flying words with the same text stay separate entries.
void CollectFlyWords(const Engine::SceneObject& object, std::map<const void*, std::string>& out) {
    if (object.destroying())
        return;
    if (auto* word = object.GetComponent<Zel::UI::FlyWord>())
        out.emplace(word, word->text);
    for (const auto& child : object.children()) CollectFlyWords(*child, out);
}

// The name is reached only through a stack in the current item list, so an item whose last stack
// has left it gives an empty name and is printed by its id alone.
std::string ItemName(uint32_t id) {
    const Zel::Item::Model::ItemProxy* items = Zel::Item::Model::ItemProxy::Instance();
    if (!items)
        return "";
    for (const auto& stack : items->GetItemInfoList())
        if (stack->GetItemId() == id && stack->data)
            return GameBase::Language::Language::GetLanguageById(stack->data->nameUiWordsId);
    return "";
}

}  // namespace

ConsoleChanges ConsoleChanges::Take() {
    ConsoleChanges now;
    if (Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance())
        now.m_views = ui->OpenViews();
    // Without player info no resource is stored. Since then finds no entry to compare and stays
    // silent, instead of reporting a jump from zero.
    if (Zel::Game::GameProxy* game = Zel::Game::GameProxy::Instance(); game && game->playerInfo())
        for (const auto& [type, name] : kResources)
            now.m_resources[static_cast<uint32_t>(type)] = game->GetBaseRes(type);
    // Several stacks may carry one item id, so their counts are added: stacks of 5 and 3 are
    // stored as 8.
    if (const Zel::Item::Model::ItemProxy* items = Zel::Item::Model::ItemProxy::Instance())
        for (const auto& stack : items->GetItemInfoList())
            now.m_items[stack->GetItemId()] += stack->m_uiCount;
    for (Engine::SceneObject* root : Engine::SceneObject::Roots()) CollectFlyWords(*root, now.m_flyWords);
    return now;
}

std::string ConsoleChanges::Since(const ConsoleChanges& before) const {
    std::vector<std::string> parts;
    auto has = [](const std::vector<std::string>& list, const std::string& view) {
        return std::find(list.begin(), list.end(), view) != list.end();
    };
    // Views are compared by membership alone, so a mere change in their order is not reported.
    for (const std::string& view : m_views)
        if (!has(before.m_views, view))
            parts.push_back("opened " + view);
    for (const std::string& view : before.m_views)
        if (!has(m_views, view))
            parts.push_back("closed " + view);
    for (const auto& [type, name] : kResources) {
        const auto key = static_cast<uint32_t>(type);
        // A resource is reported only when both snapshots hold it.
        const auto was = before.m_resources.find(key), is = m_resources.find(key);
        if (was != before.m_resources.end() && is != m_resources.end() && was->second != is->second)
            parts.push_back(std::string(name) + " " + std::to_string(was->second) + " -> " +
                            std::to_string(is->second));
    }
    // An id that is absent counts as zero, so a first gain reads "x0 -> x3" and a used-up item "x3
    // -> x0".
    auto countIn = [](const std::map<uint32_t, uint32_t>& items, uint32_t id) {
        const auto it = items.find(id);
        return it == items.end() ? 0u : it->second;
    };
    // The map gathers the ids of both snapshots, each once and in ascending order.
    std::map<uint32_t, bool> ids;
    for (const auto& [id, count] : before.m_items) ids[id] = true;
    for (const auto& [id, count] : m_items) ids[id] = true;
    for (const auto& [id, unused] : ids) {
        const uint32_t was = countIn(before.m_items, id), is = countIn(m_items, id);
        if (was == is)
            continue;
        const std::string name = ItemName(id);
        parts.push_back("item " + std::to_string(id) + (name.empty() ? "" : " (" + name + ")") + " x" +
                        std::to_string(was) + " -> x" + std::to_string(is));
    }
    // A word counts as new when its component was not there before. A changed text on a component
    // already present is not reported, nor is a word that came and went between the two snapshots.
    for (const auto& [word, text] : m_flyWords)
        if (!before.m_flyWords.count(word))
            parts.push_back("fly word \"" + text + "\"");
    std::string out = "changes:";
    if (parts.empty())
        return out + " none";
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "; " : " ") + parts[i];
    return out;
}

}  // namespace ZelApp
