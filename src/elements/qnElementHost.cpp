#include "elements/qnElementHost.h"

#include "model/qnNode.h"

qnElementHost* qnElementHost::Of(const qnNode* tessel) {
    return tessel ? dynamic_cast<qnElementHost*>(tessel->Host()) : nullptr;
}
