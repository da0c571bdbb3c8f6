// CalculateProfiles, DescribeResults and ComputeChartPoints on any DoorInputs. Input: one
// mode byte (bit 0: the user's separator is ","), the ten reals in the order of DoorInputs
// (each by ReadFuzzDouble), a byte for the door kind, one for the leaf arrangement and four
// for the interface language, which may be any 32-bit value.

#include "CByteReader.h"
#include "DoorChecks.h"
#include "FuzzValues.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CByteReader reader(data, size);
    UseLocales((reader.Byte() & 1) != 0, false);
    DoorInputs in;
    for (double DoorInputs::*field :
         {&DoorInputs::maxTorque, &DoorInputs::travel, &DoorInputs::pinionDiameter,
          &DoorInputs::leafMass, &DoorInputs::secondLeafMass, &DoorInputs::rollingFriction,
          &DoorInputs::staticFriction, &DoorInputs::designatedTime, &DoorInputs::speedLimit,
          &DoorInputs::familyTorqueFactor})
        in.*field = ReadFuzzDouble(reader);
    in.doorKind = (reader.Byte() & 1) != 0 ? DoorKind::Vertical : DoorKind::Horizontal;
    constexpr LeafArrangement kArrangements[] = {LeafArrangement::SingleLeaf,
                                                 LeafArrangement::OpposingLeaves,
                                                 LeafArrangement::Telescopic};
    in.leafArrangement = kArrangements[reader.Byte() % 3];
    const auto language =
        static_cast<UiLanguage>(static_cast<std::int32_t>(static_cast<std::uint32_t>(reader.Unsigned(4))));
    CheckDoor(in, language);
    return 0;
}
