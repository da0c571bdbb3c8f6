/*
 * Supplies the default door kind and leaf arrangement where the request leaves them open.
 */
#include "CalcRequest.h"

DoorKind RequestedDoorKind(const CalcRequest& request)
{
    return request.doorKind.value_or(DoorKind::Horizontal);
}

LeafArrangement RequestedLeafArrangement(const CalcRequest& request)
{
    return request.leafArrangement.value_or(LeafArrangement::SingleLeaf);
}
