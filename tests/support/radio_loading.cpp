#include "support/radio_loading.h"

#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"
#include "support/radio_sim.h"

namespace vq::test {

bool LoadRadioWith(RadioSim& radio, const Codeplug& doc, const TransferTargetFlags& targets) {
    auto copy = NewCodeplug();
    static_cast<CodeplugLists&>(*copy) = doc;
    ClearImage();
    BlockPass.fill(NoPass);
    const bool marking = MarkWrittenBlocks;
    MarkWrittenBlocks = true;
    ImageJob job{*copy, CommData().Bytes(), targets, {}};
    const bool packed = PackImage(job);
    MarkWrittenBlocks = marking;
    for (uint32_t b = 0; b < kImageBlockCount; ++b)
        if (BlockPass[b] == RecordPass)
            radio.Poke(kImageBlockSize * b,
                       std::span<const uint8_t>(CommData().data() + kImageBlockSize * b, kImageBlockSize));
    ClearImage();
    BlockPass.fill(NoPass);
    return packed;
}

FillFailure FillRadioAsWritten(RadioSim& radio, std::string rdt) {
    BandText = GetBandRangeText(0);
    ParseBandString();
    InitAllData();
    if (!rdt.empty() && !LoadDataFile(rdt, true)) return FillFailure::Load;
    return LoadRadioWith(radio, WorkingData(), {1, 1}) ? FillFailure::None : FillFailure::Pack;
}

}  // namespace vq::test
