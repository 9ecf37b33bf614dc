#include "core/PoolMgr.h"

#include <algorithm>

#include "engine/Engine.h"

eng::Node& PoolMgr::GetObj(std::string_view name) {
    // A dead entry (its scene was unloaded, or it is being destroyed) is dropped and the
    // request gets a fresh copy: one dead entry is consumed per request.
    if (auto it = poolDic.find(name); it != poolDic.end() && !it->second.empty()) {
        const eng::NodeRef ref = it->second.front();
        it->second.pop_front();
        if (eng::Node* n = ref.get(); n && !n->IsDestroyPending()) return *n;
    }
    eng::Node& copy = eng::Instantiate(eng::LoadResource(name));
    copy.SetName(std::string(name));
    return copy;
}

void PoolMgr::PushObj(eng::Node& obj) {
    if (!poolObj || poolObj->IsDestroyPending()) {
        eng::Node& holder = eng::NewNode("Pool");
        holder.SetActive(false);
        poolObj = holder;
    }
    obj.SetParent(poolObj.get(), false);
    if (obj.parent() != poolObj.get()) return;  // refused (and logged) by the tree
    auto& list = poolDic[obj.name()];
    // Filed once only: a second entry would hand the same object to two rows.
    if (std::find(list.begin(), list.end(), eng::NodeRef(obj)) == list.end()) list.emplace_back(obj);
}
