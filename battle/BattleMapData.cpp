#include "battle/BattleMapData.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"

using GameBase::MDebug;

namespace Zel::Battle::Model {
namespace {

MTransform Capture(const Engine::SceneObject* node) {
    MTransform t;
    if (node) {
        t.position = node->position();
        t.rotation = node->rotation();
    }
    return t;
}

std::vector<MTransform> CaptureChildren(const Engine::SceneObject* node, int limit) {
    std::vector<MTransform> out;
    if (!node)
        return out;
    for (int i = 0; i < node->childCount() && (limit < 0 || i < limit); ++i)
        out.push_back(Capture(node->GetChild(i)));
    return out;
}

MTransform ReadPlace(const nlohmann::json& j) {
    MTransform t;
    if (j.contains("p")) {
        const auto& p = j.at("p");
        t.position = {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()};
    }
    if (j.contains("r")) {
        const auto& r = j.at("r");
        t.rotation = Engine::Quaternion{r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                                        r.at(3).get<float>()}
                         .normalized();
    }
    return t;
}

std::vector<MTransform> ReadPlaces(const nlohmann::json& j, const char* key) {
    std::vector<MTransform> out;
    if (j.contains(key))
        for (const auto& e : j.at(key)) out.push_back(ReadPlace(e));
    return out;
}

}  // namespace

std::shared_ptr<BattleMapData> BattleMapData::FromTransform(const Engine::SceneObject* root) {
    auto data = std::make_shared<BattleMapData>();
    if (!root)
        return data;
    data->heroBornMTList = CaptureChildren(root->FindChild("hero_born"), 6);
    data->cameraBornMT = Capture(root->FindChild("camera_born"));
    data->heroWinMTList = CaptureChildren(root->FindChild("hero_win"), 6);
    data->cameraWinMT = Capture(root->FindChild("camera_win"));
    if (const Engine::SceneObject* stages = root->FindChild("stages")) {
        for (int i = 0; i < stages->childCount(); ++i) {
            const Engine::SceneObject* s = stages->GetChild(i);
            BattleStageData stage;
            stage.heroMTList = CaptureChildren(s->FindChild("hero"), 6);
            stage.monsterMTList = CaptureChildren(s->FindChild("monster"), -1);
            stage.cameraMT = Capture(s->FindChild("camera"));
            stage.cameraRotateMT = Capture(s->FindChild("camerarotate"));
            data->battleStageDataList.push_back(std::move(stage));
        }
    }
    return data;
}

std::shared_ptr<BattleMapData> BattleMapData::Parse(std::string_view json) {
    try {
        nlohmann::json j = nlohmann::json::parse(json);
        auto data = std::make_shared<BattleMapData>();
        data->heroBornMTList = ReadPlaces(j, "heroBornMTList");
        if (j.contains("cameraBornMT"))
            data->cameraBornMT = ReadPlace(j.at("cameraBornMT"));
        data->heroWinMTList = ReadPlaces(j, "heroWinMTList");
        if (j.contains("cameraWinMT"))
            data->cameraWinMT = ReadPlace(j.at("cameraWinMT"));
        if (j.contains("battleStageDataList")) {
            for (const auto& s : j.at("battleStageDataList")) {
                BattleStageData stage;
                stage.heroMTList = ReadPlaces(s, "heroMTList");
                stage.monsterMTList = ReadPlaces(s, "monsterMTList");
                if (s.contains("cameraMT"))
                    stage.cameraMT = ReadPlace(s.at("cameraMT"));
                if (s.contains("cameraRotateMT"))
                    stage.cameraRotateMT = ReadPlace(s.at("cameraRotateMT"));
                data->battleStageDataList.push_back(std::move(stage));
            }
        }
        // The battle indexes these by slot; a short list would read past its end.
        if (data->heroBornMTList.size() < 6 || data->heroWinMTList.size() < 6 ||
            data->battleStageDataList.empty()) {
            MDebug::LogError("battle map needs 6 born and 6 win places and at least one stage");
            return nullptr;
        }
        for (const auto& s : data->battleStageDataList)
            if (s.heroMTList.size() < 6) {
                MDebug::LogError("battle map stage needs 6 hero places");
                return nullptr;
            }
        return data;
    } catch (const std::exception& e) {
        MDebug::LogError(std::string("battle map unreadable: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<BattleMapData> BattleMapData::Load(std::string_view file) {
    std::string path = std::string(BASE_PATH) + std::string(file);
    // An edition may replace a battle map in its language folder.
    std::optional<std::string> text = GameBase::Language::Language::Load<std::string>(path);
    if (!text) {
        MDebug::LogError("battle map missing: " + path);
        return nullptr;
    }
    return Parse(*text);
}

}  // namespace Zel::Battle::Model
