// The pool of screen objects keyed by resource path: list rows and battle pop-ups go back here
// instead of being destroyed, and come out again oldest returned first.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "core/BaseClass.h"
#include "engine/Handles.h"

namespace eng {
class Node;
}

class PoolMgr : public BaseClass<PoolMgr> {
public:
    // Returned objects by the resource path they were made from, oldest first. Entries whose
    // object died with its scene stay until a request meets them.
    std::map<std::string, std::deque<eng::NodeRef>, std::less<>> poolDic;
    // The inactive holder "Pool" the returned objects wait under; made again once its scene is gone.
    eng::NodeRef poolObj;

    // A pooled object of that resource, or a fresh copy named after the path. A path that names
    // no resource throws.
    eng::Node& GetObj(std::string_view name);
    // Files the object under its name. It is neither deactivated nor reset: the holder hides it,
    // and whoever takes it next loads its content anew.
    void PushObj(eng::Node& obj);

private:
    friend class BaseClass<PoolMgr>;
    PoolMgr() = default;
};
