/*
 * Builds map records from the inside out: runs and single points come back as lists of points, a
 * region joins those lists, and a map takes finished regions. A region has no owning map name
 * until it is passed to MakeMap. Nothing here checks names or wave strings.
 */
#include "content/MapRows.h"

namespace content::maprows {

Points Run(const char* distribution, std::initializer_list<Point> points) {
    Points run;
    run.reserve(points.size());
    for (const Point& p : points) {
        auto t = New<Map::TanSuoObj_Base>();
        t->TType = "聚集点";
        t->TName = p.name;
        t->QGuaiWuFenBuStr = distribution;
        t->QShuaXinGaiLv = 100;
        t->QShuaXinCD = p.tier.cd;
        t->QNanDu = 1;
        t->QBoCi = p.tier.waves;
        // This name selects a randomly built stage, which reads QBoCi for its waves: T2's
        // "2,2,2,3" asks for four waves of 2, 2, 2 and 3 groups.
        t->QGuanQiaName = "随机";
        run.push_back(std::move(t));
    }
    return run;
}

Points Special(const char* name, const char* type, const char* distribution, int cd, int chance, int nanDu,
               const char* waves, const char* stage) {
    auto t = New<Map::TanSuoObj_Base>();
    t->TType = type;
    t->TName = name;
    t->QGuaiWuFenBuStr = distribution;
    t->QShuaXinGaiLv = chance;
    t->QShuaXinCD = cd;
    t->QNanDu = nanDu;
    t->QBoCi = waves;
    t->QGuanQiaName = stage;
    return {std::move(t)};
}

Ref<Map::QuYu> Region(const char* name, int level, const char* distribution, std::initializer_list<Points> lines) {
    auto q = New<Map::QuYu>();
    q->QName = name;
    q->QLevel_avg = level;
    q->QGuaiWuFenBu = distribution;
    q->QTanSuoObjList = NewList<Ref<Map::TanSuoObj_Base>>();  // empty, never missing, in a region without points
    // Joining keeps the written order: a run of three, one special point and a run of two give six
    // points, the special one at index 3.
    for (const Points& line : lines) q->QTanSuoObjList->insert(q->QTanSuoObjList->end(), line.begin(), line.end());
    return q;
}

Ref<Map> MakeMap(const char* name, std::initializer_list<LinkTo> links, std::initializer_list<Ref<Map::QuYu>> regions) {
    auto m = New<Map>();
    m->MName = name;
    m->MLianJieMap = NewList<Ref<Map::MapLianJie>>();
    for (const LinkTo& l : links) {
        auto link = New<Map::MapLianJie>();
        link->MapName = l.map;
        link->DefaultQuYuName = l.region;
        m->MLianJieMap->push_back(std::move(link));
    }
    m->MQuYuList = NewList<Ref<Map::QuYu>>();
    for (const Ref<Map::QuYu>& q : regions) {
        // Written into the region itself, not a copy, so each map needs its own region objects.
        q->QMapName = name;
        m->MQuYuList->push_back(q);
    }
    return m;
}

}  // namespace content::maprows
