#include "io/ncbi_network.h"

#include <map>
#include <mutex>

#include <ncbi.h>
#include <objmgr.h>
#include <pmfapi.h>

#include "io/verified_tls.h"
#include "model/ncbi_toolkit.h"

int net_fetch_flag = 0;

namespace {

// Switching PubSeq fetching off leaves the toolkit's fetch procedures in
// place, so any later look-up of an unknown Seq-id, a file import's
// included, would go to NCBI. Each fetch procedure is put behind a gate
// that lets it run only while this program has fetching on.
std::map<Uint2, ObjMgrGenFunc>& gated_procedures()
{
    static std::map<Uint2, ObjMgrGenFunc> procedures;
    return procedures;
}

Int2 LIBCALLBACK fetch_gate(Pointer data)
{
    const OMProcControl* control = static_cast<const OMProcControl*>(data);
    if (net_fetch_flag == 0 || !control || !control->proc)
        return OM_MSG_RET_ERROR;
    const auto found = gated_procedures().find(control->proc->procid);
    return found == gated_procedures().end() ? Int2(OM_MSG_RET_ERROR) : found->second(data);
}

void gate_fetch_procedures()
{
    const ObjMgrPtr omp = ObjMgrGet();
    for (ObjMgrProcPtr proc = ObjMgrProcFindNext(omp, OMPROC_FETCH, 0, 0, nullptr); proc;
         proc = ObjMgrProcFindNext(omp, OMPROC_FETCH, 0, 0, proc)) {
        if (proc->func && proc->func != fetch_gate) {
            gated_procedures()[proc->procid] = proc->func;
            proc->func = fetch_gate;
        }
    }
}

} // namespace

void init_ncbi_network()
{
    static std::once_flag once;
    std::call_once(once, [] {
        init_ncbi_toolkit();
        install_verified_tls();
    });
}

void enable_net_fetch()
{
    init_ncbi_network();
    net_fetch_flag = PubSeqFetchEnable() ? 1 : 0;
    gate_fetch_procedures();
}

void disable_net_fetch()
{
    PubSeqFetchDisable();
    net_fetch_flag = 0;
}

NetFetchSession::NetFetchSession()
{
    enable_net_fetch();
}

NetFetchSession::~NetFetchSession()
{
    disable_net_fetch();
}
