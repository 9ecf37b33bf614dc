// The world: its 20 maps in list order, which is the order of the screens and of flight.
#include "content/MapRows.h"
#include "content/Tables.h"

List<Ref<Map>> content::BuildMapList() {
    auto maps = NewList<Ref<Map>>();
    maprows::AddMaps01to06(*maps);
    maprows::AddMaps07to13(*maps);
    maprows::AddMaps14to20(*maps);
    return maps;
}
