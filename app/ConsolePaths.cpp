/*
 * Translates between scene objects and slash-separated paths, and writes the object listings and
 * the explanations for paths that lead nowhere. Match picks a candidate for the next name and
 * Below carries on among its children, so the two recurse in turn, while a shared Search records
 * how far any branch got. WhyNotFound repeats the match that Find does just to read that record.
 * Paths are written with the same "#N" counting over live siblings that Match reads, so a printed
 * path can be given back as long as the siblings stay the same.
 */
#include "app/ConsolePaths.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UITreeDump.h"

namespace ZelApp {

namespace {

using Engine::SceneObject;

// The live children, in their order (an object being destroyed is gone for a player).
std::vector<SceneObject*> LiveChildren(const SceneObject& object) {
    // The pointers are borrowed from the parent, so the list must not outlive a change to the
    // scene.
    std::vector<SceneObject*> out;
    for (const auto& child : object.children())
        if (!child->destroying())
            out.push_back(child.get());
    return out;
}

// Roots are filtered as children are, so that "#N" counts the same way at the top level.
std::vector<SceneObject*> LiveRoots() {
    std::vector<SceneObject*> out;
    for (SceneObject* root : SceneObject::Roots())
        if (!root->destroying())
            out.push_back(root);
    return out;
}

// Which of the objects of its name among `siblings` this one is (from 1), and how many share the name.
std::pair<size_t, size_t> Ordinal(const std::vector<SceneObject*>& siblings, const SceneObject* object) {
    // The index stays 0 when the object is not among the siblings, as happens for one being
    // destroyed. For siblings a, b, a the last one gives {2, 2}.
    size_t index = 0, count = 0;
    for (SceneObject* sibling : siblings) {
        if (sibling->name() != object->name())
            continue;
        ++count;
        if (sibling == object)
            index = count;
    }
    return {index, count};
}

// "#N" at the front of `rest` when it ends there or before a '/': N, and `rest` moved past it.
std::optional<size_t> TakeIndex(std::string_view& rest) {
    if (rest.size() < 2 || rest.front() != '#')
        return std::nullopt;
    size_t n = 0;
    const char* begin = rest.data() + 1;
    const char* end = rest.data() + rest.size();
    auto [stop, error] = std::from_chars(begin, end, n);
    // "#2/x" gives 2 and leaves "/x". "#0", "#2b" and a number too large for size_t are refused
    // with `rest` untouched, so the caller goes on treating the '#' as plain text.
    if (error != std::errc() || stop == begin || (stop != end && *stop != '/') || n == 0)
        return std::nullopt;
    rest.remove_prefix(static_cast<size_t>(stop - rest.data()));
    return n;
}

// One Search serves all branches of a match, so it still holds the best attempt after the others
// fail.
struct Search {
    const SceneObject* deepest = nullptr;  // the object the longest matched part names
    size_t matched = 0;                    // how much of the path it names
};

SceneObject* Match(const std::vector<SceneObject*>& candidates, std::string_view path, size_t offset,
                   Search& search);

// Called once the name of `object` has matched; `offset` is the position in the path just past
// that name and its index.
SceneObject* Below(SceneObject* object, std::string_view path, size_t offset, Search& search) {
    // Only a strictly longer match replaces the record, so among equals the first object reached
    // is kept.
    if (offset > search.matched || !search.deepest) {
        search.deepest = object;
        search.matched = offset;
    }
    if (offset == path.size())
        return object;
    // The name has to end where the path part ends: an object "btn" is not taken for "btnStart".
    if (path[offset] != '/')
        return nullptr;
    return Match(LiveChildren(*object), path, offset + 1, search);
}

// Compares whole object names with the front of the path instead of splitting at '/', so a name
// that itself contains a slash can match. Candidates are tried in order with backtracking: for
// "a/c" with two objects "a", the second is found when only it holds a "c".
SceneObject* Match(const std::vector<SceneObject*>& candidates, std::string_view path, size_t offset,
                   Search& search) {
    const std::string_view rest = path.substr(offset);
    for (SceneObject* candidate : candidates) {
        const std::string& name = candidate->name();
        if (rest.substr(0, name.size()) != name)
            continue;
        std::string_view after = rest.substr(name.size());
        if (const std::optional<size_t> wanted = TakeIndex(after)) {
            // The index counts among all live siblings of that name, exactly as Ordinal does when
            // a path is printed.
            if (Ordinal(candidates, candidate).first != *wanted)
                continue;
            // The length still left gives the new offset: for "a#2/b" the rest is "/b", so 5 - 2 =
            // 3.
            if (SceneObject* found = Below(candidate, path, path.size() - after.size(), search))
                return found;
            continue;
        }
        if (SceneObject* found = Below(candidate, path, offset + name.size(), search))
            return found;
    }
    return nullptr;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters because std::tolower is undefined for negative char values, which bytes
    // outside ASCII can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edit distance counted in bytes, keeping a single row of the table. After step i, row[j] is the
// cost of turning the first i bytes of `a` into the first j bytes of `b`; "btnstrt" to "btnstart"
// costs 1.
size_t Distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before being overwritten, since the next column needs it as
            // its diagonal.
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// Up to five names of `objects`, those most like `wanted` first (one holding it counts as near).
std::string Nearest(const std::vector<SceneObject*>& objects, std::string_view wanted) {
    const std::string key = Lower(wanted);
    std::vector<std::pair<size_t, std::string>> ranked;
    for (SceneObject* object : objects) {
        const std::string& name = object->name();
        // Siblings that share a name take up only one of the five places.
        if (std::any_of(ranked.begin(), ranked.end(), [&](const auto& r) { return r.second == name; }))
            continue;
        const std::string lower = Lower(name);
        // A name is also near when the wanted word begins with it, as "btnStart" is for
        // "btnStartBig".
        const bool holds = !key.empty() && (lower.find(key) != std::string::npos || key.find(lower) == 0);
        // The added 1 keeps rank 0 for the names that hold the word. An empty word ranks names by
        // length, shortest first.
        ranked.emplace_back(holds ? 0 : Distance(key, lower) + 1, name);
    }
    // A stable sort leaves equally ranked names in scene order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (size_t i = 0; i < ranked.size() && i < 5; ++i) out += (i ? ", " : "") + ranked[i].second;
    return out.empty() ? "none" : out;
}

void DumpInto(const SceneObject& object, const std::string& path, std::string& out) {
    out += path;
    out += "  ";
    out += Engine::UITreeDump::Kind(&object);
    if (auto text = Engine::UITreeDump::TextOf(&object)) {
        std::string shown;
        // Line breaks are written as a backslash and an n, so each object keeps to one line.
        for (char c : *text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += "  text=\"" + shown + "\"";
    }
    out += object.activeSelf() ? "  active" : "  inactive";
    out += Engine::UITreeDump::IsEnabled(&object) ? "  enabled" : "  disabled";
    out += Engine::UITreeDump::LooksOf(&object);
    out += '\n';
    // An inactive object gets its own line, but nothing beneath it is listed.
    if (!object.activeSelf())
        return;
    const std::vector<SceneObject*> children = LiveChildren(object);
    for (SceneObject* child : children) {
        const auto [index, count] = Ordinal(children, child);
        DumpInto(*child, path + "/" + child->name() + (count > 1 ? "#" + std::to_string(index) : ""), out);
    }
}

// `key` must already be in lower case, because only the names and texts are lowered here. An
// inactive object is skipped together with everything below it.
void FindInto(const SceneObject& object, const std::string& path, const std::string& key, std::string& out) {
    if (!object.activeSelf())
        return;
    const std::optional<std::string> text = Engine::UITreeDump::TextOf(&object);
    if (Lower(object.name()).find(key) != std::string::npos ||
        (text && Lower(*text).find(key) != std::string::npos))
        out += path + (text ? "  text=\"" + *text + "\"" : "") + "\n";
    const std::vector<SceneObject*> children = LiveChildren(object);
    for (SceneObject* child : children) {
        const auto [index, count] = Ordinal(children, child);
        FindInto(*child, path + "/" + child->name() + (count > 1 ? "#" + std::to_string(index) : ""), key,
                 out);
    }
}

}  // namespace

// The leading slash is optional. Inactive objects are found too, so a caller that needs a visible
// one has to check that separately.
SceneObject* ConsolePaths::Find(std::string_view path) {
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    Search search;
    return Match(LiveRoots(), path, 0, search);
}

std::string ConsolePaths::WhyNotFound(std::string_view path) {
    std::string_view bare = path;
    if (!bare.empty() && bare.front() == '/')
        bare.remove_prefix(1);
    Search search;
    // The result is ignored; only what the match left in `search` is of use. For
    // "/ui_root/core/btnStrt" with core present, 12 characters match and "btnStrt" is left as the
    // failed part.
    Match(LiveRoots(), bare, 0, search);
    std::string_view failed = bare.substr(search.matched);
    if (!failed.empty() && failed.front() == '/')
        failed.remove_prefix(1);
    // Names are ranked against the next part alone, without its index: "btn#3/x" is looked up as
    // "btn".
    std::string_view wanted = failed.substr(0, failed.find('/'));
    wanted = wanted.substr(0, wanted.find('#'));
    std::string out = "no object at " + std::string(path) + ": ";
    // With no root matched there is no object to start from, so the roots themselves are
    // suggested.
    if (!search.deepest)
        return out + "no root named \"" + std::string(wanted) +
               "\"; nearest roots: " + Nearest(LiveRoots(), wanted);
    const std::string found = IndexedPath(*search.deepest);
    if (!search.deepest->activeSelf() || LiveChildren(*search.deepest).empty())
        return out + found + " holds nothing named \"" + std::string(failed) + "\"" +
               (search.deepest->activeSelf() ? "" : " (it is inactive)");
    return out + found + " holds no \"" + std::string(failed) +
           "\"; nearest names there: " + Nearest(LiveChildren(*search.deepest), wanted);
}

std::string ConsolePaths::WhyInactive(const SceneObject& object) {
    if (object.activeInHierarchy())
        return "";
    // Climbs to the closest object that is switched off itself, since that one hides all below it.
    const SceneObject* hidden = &object;
    while (hidden && hidden->activeSelf()) hidden = hidden->parent();
    if (!hidden || hidden == &object)
        return IndexedPath(object) + " is inactive";
    return IndexedPath(object) + " is hidden: its ancestor " + IndexedPath(*hidden) + " is inactive";
}

// Recurses up to the root and adds one name per level. "#N" appears only when live siblings share
// the name; an object missing from the live list has index 0 and gets its bare name.
std::string ConsolePaths::IndexedPath(const SceneObject& object) {
    const std::vector<SceneObject*> siblings = object.parent() ? LiveChildren(*object.parent()) : LiveRoots();
    const auto [index, count] = Ordinal(siblings, &object);
    std::string out = object.parent() ? IndexedPath(*object.parent()) : std::string();
    out += "/" + object.name();
    if (count > 1 && index > 0)
        out += "#" + std::to_string(index);
    return out;
}

std::string ConsolePaths::Dump(const SceneObject& root) {
    std::string out;
    // Starting from the full path makes each printed line a complete path, even when `root` lies
    // deep in the scene.
    DumpInto(root, IndexedPath(root), out);
    return out;
}

std::string ConsolePaths::FindWord(const SceneObject& root, std::string_view word) {
    std::string out;
    // The word is lowered once here for the whole walk. The result is empty when nothing matches
    // or `root` itself is inactive.
    FindInto(root, IndexedPath(root), Lower(word), out);
    return out;
}

}  // namespace ZelApp
