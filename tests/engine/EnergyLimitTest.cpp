// The energy limit of the EN953 profile is a parameter; its default, 10 J, keeps every
// figure bit for bit. The expected doubles below were written by the engine before the limit
// was a parameter (hexadecimal, so they read back exactly); none of these doors is light
// enough for its EN 953 speed to pass the drive's speed limit.

#include "CalculateProfiles.h"

#include "ComputeResultFigures.h"
#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One door and the figures expected for it. The speed planned from the energy limit and the peak
// the run reaches are separate results, so both are stored. They agree in these rows, but a door
// whose drive or travel is too small for the planned speed peaks lower, as the last test here
// shows.
struct Golden
{
    const char* name;
    DoorInputs inputs;
    // True in each row, even where the designated time cannot be met. DesignatedTooShort allows 1
    // s for a run that takes 1.04 s at the drive's best and still counts as valid.
    bool valid;
    // In m/s, the square root of 2 × 10 J over the moving mass. Opposing leaves add up: 150 + 120
    // = 270 kg gives sqrt(20 / 270) = 0.272. In the Telescopic row the second leaf counts for a
    // quarter: 100 + 100 / 4 = 125 kg gives sqrt(20 / 125) = 0.4.
    double en953Speed;
    // StartUpDoor never reaches its 1 m/s: acceleration ends at the moment deceleration starts, so
    // the run is a triangle, and half of 1.0413 s × 0.9603 m/s is the 0.5 m of travel.
    MotionProfile maximum;
    // The same door at 10 J has a stretch of constant speed from 0.289 s to 1.018 s. Its travel is
    // the area of that trapezoid: 0.5 m/s × (1.271 s + 0.729 s) / 2 = 0.5 m.
    MotionProfile en953;
    // Four zeros where the designated time is shorter than the maximum profile takes: Random7 asks
    // for 4.1 s and needs 5.28 s. Otherwise totalTime meets the designated time only to within
    // rounding. For StartUpDoor it is four units in the last place below 3 s, so it must not be
    // tidied to 3.0.
    MotionProfile designated;
};

// The inputs are positional and in SI units: T max, travel, pinion diameter, the two leaf masses,
// rolling and static friction, designated time, door kind, arrangement, speed limit and torque
// factor. A member inserted among these in DoorInputs would shift the values behind it. The energy
// limit is left out on purpose, so that each row takes the default the test below checks. Each
// profile lists accelEnd, decelStart, totalTime and peakSpeed.
const Golden kGolden[] = {
    {
        "StartUpDoor",
        {0x1.8p+2, 0x1p-1, 0x1.a1cac083126e9p-5, 0x1.4p+6, 0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.8p+1,
         DoorKind::Horizontal, LeafArrangement::SingleLeaf, 0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1p-1,
        {0x1.1c8e1a4351703p-1, 0x1.1c8e1a4351703p-1, 0x1.0a92720f7aec7p+0,
         0x1.ebb1c7bbd9e59p-1},                                                     // maximum
        {0x1.284e6f1d69ab1p-2, 0x1.04ae7193bc6f7p+0, 0x1.45652a339dfb6p+0, 0x1p-1}, // en953
        {0x1.97c01aba137d9p-4, 0x1.74de4b6778639p+1, 0x1.7fffffffffffcp+1,
         0x1.6048cbcc0ef4fp-3}, // designated
    },
    {
        "DesignatedTooShort",
        {0x1.8p+2, 0x1p-1, 0x1.a1cac083126e9p-5, 0x1.4p+6, 0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1p+0,
         DoorKind::Horizontal, LeafArrangement::SingleLeaf, 0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1p-1,
        {0x1.1c8e1a4351703p-1, 0x1.1c8e1a4351703p-1, 0x1.0a92720f7aec7p+0,
         0x1.ebb1c7bbd9e59p-1},                                                     // maximum
        {0x1.284e6f1d69ab1p-2, 0x1.04ae7193bc6f7p+0, 0x1.45652a339dfb6p+0, 0x1p-1}, // en953
        {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0},                                           // designated
    },
    {
        "VerticalRg6",
        {0x1.2cp+6, 0x1p+0, 0x1.2b020c49ba5e3p-4, 0x1.4p+6, 0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.8p+1,
         DoorKind::Vertical, LeafArrangement::SingleLeaf, 0x1p+1, 0x1p+0},
        true,
        0x1p-1,
        {0x1.fd2bb8d455adbp-3, 0x1.2d4df9f1754c1p-1, 0x1.51fcf443a01f6p-1, 0x1p+1}, // maximum
        {0x1.fd2bb8d455adbp-5, 0x1.02d4df9f1754cp+1, 0x1.051fcf443a02p+1, 0x1p-1},  // en953
        {0x1.56859f8416945p-5, 0x1.7e752a3561c59p+1, 0x1.800000000001ep+1,
         0x1.586cd94fd958p-2}, // designated
    },
    {
        "Telescopic",
        {0x1.8p+2, 0x1p-1, 0x1.a1cac083126e9p-5, 0x1.9p+6, 0x1.9p+6, 0x1.4p+3, 0x1.4p+3, 0x1.8p+1,
         DoorKind::Horizontal, LeafArrangement::Telescopic, 0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1.999999999999ap-2,
        {0x1.63b1a0d425cc4p-1, 0x1.63b1a0d425cc4p-1, 0x1.4d370e9359a78p+0,
         0x1.895b062fe1847p-1}, // maximum
        {0x1.72620ae4c415ep-2, 0x1.45da0df8ab8b5p+0, 0x1.96be74c0857a4p+0,
         0x1.999999999999ap-2}, // en953
        {0x1.44bb1ee5a3038p-3, 0x1.6e4502893b344p+1, 0x1.8000000000002p+1,
         0x1.671d3d463bcdap-3}, // designated
    },
    {
        "HeavyOpposingRg3",
        {0x1.4p+4, 0x1p-1, 0x1.2b020c49ba5e3p-4, 0x1.2cp+7, 0x1.ep+6, 0x1.4p+3, 0x1.4p+3, 0x1.8p+1,
         DoorKind::Horizontal, LeafArrangement::OpposingLeaves, 0x1p+1, 0x1p+0},
        true,
        0x1.16b28f55d72d4p-2,
        {0x1.37c6fdb17565ep-1, 0x1.37c6fdb17565ep-1, 0x1.2fdaf9351a4a2p+0,
         0x1.af5cf5cb7154dp-1}, // maximum
        {0x1.92dea192e5f05p-3, 0x1.d794e35805a76p+0, 0x1.03b0ca4e06a7bp+1,
         0x1.16b28f55d72d4p-2}, // en953
        {0x1.013316596990ep-3, 0x1.70bdeec918ee7p+1, 0x1.8000000000006p+1,
         0x1.63d9f858a3975p-3}, // designated
    },
    {
        "Pks3At80Kg",
        {0x1.2p+4, 0x1p-1, 0x1.89374bc6a7efap-5, 0x1.4p+6, 0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.8p+1,
         DoorKind::Horizontal, LeafArrangement::SingleLeaf, 0x1p-1, 0x1.ccccccccccccdp-1},
        true,
        0x1p-1,
        {0x1.623fa7701624p-4, 0x1.0075789706a92p+0, 0x1.15ae81dffab91p+0, 0x1p-1}, // maximum
        {0x1.623fa7701624p-4, 0x1.0075789706a92p+0, 0x1.15ae81dffab91p+0, 0x1p-1}, // en953
        {0x1.dcdcaff2ff6cp-6, 0x1.7c6dcef8f7c36p+1, 0x1.7fffffffffff6p+1,
         0x1.589b7b269a951p-3}, // designated
    },
    {
        "Pks1",
        {0x1.d99999999999ap+1, 0x1.3c083126e978dp+0, 0x1.d2f1a9fbe76c9p-5, 0x1.6cp+5, 0x0p+0,
         0x1.4p+3, 0x1.4p+3, 0x1.1p+2, DoorKind::Horizontal, LeafArrangement::SingleLeaf, 0x1p+0,
         0x1.ccccccccccccdp-1},
        true,
        0x1.5373e3cb02a91p-1,
        {0x1.4481204812049p-1, 0x1.4db56415b342cp+0, 0x1.cc9b8e5c28b12p+0, 0x1p+0}, // maximum
        {0x1.ae49e480c59ffp-2, 0x1.e864ce0a45c91p+0, 0x1.1e437617e402fp+1,
         0x1.5373e3cb02a91p-1}, // en953
        {0x1.88d580b565df1p-3, 0x1.066615a4aad9ap+2, 0x1.1000000000002p+2,
         0x1.35e7a76ce6cc1p-2}, // designated
    },
    {
        "Rg2SafetyEdge",
        {0x1.2p+3, 0x1p-1, 0x1.a1cac083126e9p-5, 0x1.2ep+7, 0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.8p+1,
         DoorKind::Horizontal, LeafArrangement::SingleLeaf, 0x1p+1, 0x1p+0},
        true,
        0x1.74abf8430dabap-2,
        {0x1.26bc1d37c7b2cp-1, 0x1.26bc1d37c7b2cp-1, 0x1.1b44e7f1a7e95p+0,
         0x1.ceb63c07fcfa1p-1}, // maximum
        {0x1.dac373078adf6p-3, 0x1.620481a237d5p+0, 0x1.98beeaf07ceep+0,
         0x1.74abf8430dabap-2}, // en953
        {0x1.c2bad87a618cdp-4, 0x1.7302b4f70debap+1, 0x1.7fffffffffffep+1,
         0x1.61ce674f35ef6p-3}, // designated
    },
    {
        "Random0",
        {0x1.0b33333333333p+6, 0x1.2b851eb851eb8p+1, 0x1.2b020c49ba5e3p-4, 0x1.e59999999999ap+7,
         0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.4e66666666666p+3, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1.25e4d87578cf6p-2,
        {0x1.b30c66246c2e3p-3, 0x1.2bc0f8fc0eec6p+1, 0x1.467a0ad6dbad7p+1, 0x1p+0}, // maximum
        {0x1.f37217ccc068ep-5, 0x1.04eadd1a2491dp+3, 0x1.06d5b867e0697p+3,
         0x1.25e4d87578cf6p-2}, // en953
        {0x1.8771d87770f5cp-5, 0x1.4ce5afdfb652fp+3, 0x1.4e6666666664p+3,
         0x1.ccaf024e90ca8p-3}, // designated
    },
    {
        "Random1",
        {0x1.799999999999ap+2, 0x1.672b020c49ba6p+0, 0x1.2b020c49ba5e3p-4, 0x1.1c4cccccccccdp+8,
         0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.f0a3d70a3d70ap+2, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1.0f9914c4caa1cp-2,
        {0x1.178d316c739afp+1, 0x1.178d316c739afp+1, 0x1.fd1c1a6a92916p+1,
         0x1.6934fe0086373p-1}, // maximum
        {0x1.a46648f380ca2p-1, 0x1.573d5d31d80c2p+2, 0x1.826455e1dacb3p+2,
         0x1.0f9914c4caa1cp-2}, // en953
        {0x1.345d0947336aep-1, 0x1.d0fce08f998e9p+2, 0x1.f0a3d70a3d707p+2,
         0x1.8e6f4751882ep-3}, // designated
    },
    {
        "Random2",
        {0x1.90ccccccccccdp+5, 0x1.23f7ced916873p+1, 0x1.2b020c49ba5e3p-4, 0x1.31b3333333333p+8,
         0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.0147ae147ae14p+2, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p+1, 0x1p+0},
        true,
        0x1.05eb4cb874089p-2,
        {0x1.493a42c044d4cp-1, 0x1.25a9e2846e8d4p+0, 0x1.c6e2dc8de0eb8p+0, 0x1p+1}, // maximum
        {0x1.50d70133cf969p-4, 0x1.1d659a8ed1fbfp+3, 0x1.1ff967a8faee1p+3,
         0x1.05eb4cb874089p-2}, // en953
        {0x1.8818eeaa96c84p-3, 0x1.ea8f0b3f72af5p+1, 0x1.0147ae147ae15p+2,
         0x1.30e2db4026993p-1}, // designated
    },
    {
        "Random3",
        {0x1.58p+5, 0x1.922d0e5604189p+1, 0x1.2b020c49ba5e3p-4, 0x1.5ab3333333333p+8, 0x0p+0,
         0x1.4p+3, 0x1.4p+3, 0x1.45c28f5c28f5cp+3, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p-1, 0x1.ccccccccccccdp-1},
        true,
        0x1.ebe3d9b1af2e2p-3,
        {0x1.e4dfc243d4c58p-3, 0x1.9260a00cc7f12p+2, 0x1.a1207ab15ee64p+2, 0x1p-1}, // maximum
        {0x1.d1d45c29c8b4cp-4, 0x1.a2aaa3a3b7b32p+3, 0x1.a63586c42504dp+3,
         0x1.ebe3d9b1af2e2p-3}, // en953
        {0x1.2fabf22cdfd04p-3, 0x1.41242baca7f7ap+3, 0x1.45c28f5c28f4bp+3,
         0x1.40a90d9fa21c4p-2}, // designated
    },
    {
        "Random4",
        {0x1.1666666666666p+4, 0x1.44bc6a7ef9db2p+1, 0x1.2b020c49ba5e3p-4, 0x1.741999999999ap+8,
         0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.5p+3, DoorKind::Horizontal, LeafArrangement::SingleLeaf,
         0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1.dace0866c1c1p-3,
        {0x1.481a3eb927a72p+0, 0x1.4a05ba05a1c0ap+1, 0x1.e3803a54e5c93p+1, 0x1p+0}, // maximum
        {0x1.30445402e893ap-2, 0x1.5e7b446efd2e5p+3, 0x1.6760872878c43p+3,
         0x1.dace0866c1c1p-3}, // en953
        {0x1.46b5f88f2ece2p-2, 0x1.4672c27c1458ap+3, 0x1.500000000000cp+3,
         0x1.fdd409e355043p-3}, // designated
    },
    {
        "Random5",
        {0x1.6f33333333333p+5, 0x1.820c49ba5e354p+1, 0x1.2b020c49ba5e3p-4, 0x1.729999999999ap+8,
         0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.eae147ae147aep+2, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p+0, 0x1.ccccccccccccdp-1},
        true,
        0x1.dbc3c54dcf52bp-3,
        {0x1.e5224cfab4d7bp-2, 0x1.82cdcc5540c46p+1, 0x1.bdef10bed241p+1, 0x1p+0}, // maximum
        {0x1.c2ccd1ee54facp-4, 0x1.9f7e80a894f28p+3, 0x1.a2eda0376171bp+3,
         0x1.dbc3c54dcf52bp-3}, // en953
        {0x1.8725cb05e726p-3, 0x1.def61c0319445p+2, 0x1.eae147ae147bdp+2,
         0x1.9ccf0e786bc73p-2}, // designated
    },
    {
        "Random6",
        {0x1.1d9999999999ap+6, 0x1.bc49ba5e353f8p+1, 0x1.2b020c49ba5e3p-4, 0x1.1d33333333333p+8,
         0x0p+0, 0x1.4p+3, 0x1.4p+3, 0x1.7ae147ae147aep+2, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p+1, 0x1p+0},
        true,
        0x1.0f2b49e6316bbp-2,
        {0x1.adb1ad67b51d1p-2, 0x1.bd111af8b43c3p+0, 0x1.1377628ed1c51p+1, 0x1p+1}, // maximum
        {0x1.c727bf72f42d5p-5, 0x1.a372951fb3b3ap+3, 0x1.a533235754063p+3,
         0x1.0f2b49e6316bbp-2}, // en953
        {0x1.015c4ef4a90ffp-3, 0x1.72f43fc4282a4p+2, 0x1.7ae147ae147a5p+2,
         0x1.32a82626d628ep-1}, // designated
    },
    {
        "Random7",
        {0x1.799999999999ap+5, 0x1.44dd2f1a9fbe7p+1, 0x1.2b020c49ba5e3p-4, 0x1.518p+8, 0x0p+0,
         0x1.4p+3, 0x1.4p+3, 0x1.0666666666666p+2, DoorKind::Horizontal,
         LeafArrangement::SingleLeaf, 0x1p-1, 0x1.ccccccccccccdp-1},
        true,
        0x1.f28c9b380eb76p-3,
        {0x1.ad7c202e055ap-3, 0x1.4506d8d04d45ep+2, 0x1.521f66666261bp+2, 0x1p-1}, // maximum
        {0x1.a233ad71a973bp-4, 0x1.4dab1b11f1eeep+3, 0x1.50db39ab75ce8p+3,
         0x1.f28c9b380eb76p-3},           // en953
        {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0}, // designated
    },
};

// EXPECT_EQ compares doubles with ==, with no tolerance, unlike EXPECT_DOUBLE_EQ, which would let
// a drift of up to four units in the last place pass. The checks do not stop at the first
// difference, so a failure reports each figure that moved, and the text in what tells the profile.
void ExpectBits(const MotionProfile& actual, const MotionProfile& expected, const char* what)
{
    EXPECT_EQ(actual.accelEnd, expected.accelEnd) << what;
    EXPECT_EQ(actual.decelStart, expected.decelStart) << what;
    EXPECT_EQ(actual.totalTime, expected.totalTime) << what;
    EXPECT_EQ(actual.peakSpeed, expected.peakSpeed) << what;
}

TEST(EnergyLimit, TheDefaultKeepsEveryFigureBitForBit)
{
    for (const Golden& g : kGolden)
    {
        SCOPED_TRACE(g.name);
        // The row does not set the limit, so this reads the default of DoorInputs itself. The loop
        // below alone would not pin it to 10 as directly.
        EXPECT_EQ(g.inputs.energyLimit, 10.0);
        // The same 10 J by three routes: the default, the named constant and a literal. Changing
        // the constant alone would move the EN953 figures and fail the second pass.
        for (const double limit : {g.inputs.energyLimit, kEnergyLimitWithSafetyEdge, 10.0})
        {
            DoorInputs in = g.inputs;
            in.energyLimit = limit;
            const ProfileResults r = CalculateProfiles(in);
            // Stops the whole test, not just this door, because the figures of a result with the
            // wrong validity are not worth comparing.
            ASSERT_EQ(r.valid, g.valid);
            EXPECT_EQ(r.en953Speed, g.en953Speed);
            ExpectBits(r.maximum, g.maximum, "maximum");
            ExpectBits(r.en953, g.en953, "en953");
            ExpectBits(r.designated, g.designated, "designated");
        }
    }
}

// Turns the calculation round: the speed the engine plans must give back the energy it was planned
// from. This covers limits other than the default, for which there are no stored figures.
TEST(EnergyLimit, TheEn953ProfileCarriesTheGivenEnergy)
{
    // The planned speeds are sqrt(2 × limit / mass): 0.316 m/s for 4 J and 80 kg, 0.179 for 4 J
    // and 250 kg, 0.204 for 2.5 J and 120.5 kg, and 0.778 for 10 J and 33 kg. A new case must also
    // stay below the fixture's 2 m/s, or the peak would no longer be the planned speed.
    struct Case
    {
        double limit;
        double mass;
    };
    for (const Case c : {Case{4.0, 80.0}, Case{4.0, 250.0}, Case{2.5, 120.5}, Case{10.0, 33.0}})
    {
        SCOPED_TRACE(c.limit);
        DoorInputs in = VerticalDoor();
        // Made horizontal so that the leaf's weight does not load the drive. A hanging leaf of 250
        // kg weighs 2452.5 N, more than the 2 × 75 Nm / 0.073 m = 2054.8 N that even the full T
        // max gives at the pinion.
        in.doorKind = DoorKind::Horizontal;
        in.travel = 3.0; // long enough for a trapezoid
        in.leafMass = c.mass;
        in.energyLimit = c.limit;
        const ProfileResults r = CalculateProfiles(in);
        ASSERT_TRUE(r.valid);
        // The root and the square each round, so the energy does not come back exactly. The
        // tolerance of 1e-12 J is some hundreds of units in the last place at 10 J.
        EXPECT_NEAR(0.5 * c.mass * r.en953Speed * r.en953Speed, c.limit, 1e-12);
        // Exact, because a run with a constant stretch takes over the planned speed unchanged.
        // Over too short a travel the peak would be lower and the energy below the limit.
        EXPECT_EQ(r.en953.peakSpeed, r.en953Speed);
        // The figure reported for the profile must show the same energy as the formula above.
        EXPECT_NEAR(ComputeResultFigures(r, in).en953.kineticEnergy, c.limit, 1e-12);
    }
}

TEST(EnergyLimit, ALowerLimitGivesASlowerRunAndAHigherOneStopsAtTheSpeedLimit)
{
    DoorInputs in = StartUpDoor(); // 80 kg, 1 m/s: 10 J at 0.5 m/s
    // Calculated before the limit is changed, because the same inputs are reused for the three
    // runs.
    const ProfileResults ten = CalculateProfiles(in);
    in.energyLimit = kEnergyLimitWithoutSafetyEdge;
    const ProfileResults four = CalculateProfiles(in);
    // 2 × 4 J / 80 kg under the root, about 0.316 m/s. The comparison is exact, so the engine's
    // arithmetic must round to the same double as this expression.
    EXPECT_EQ(four.en953Speed, std::sqrt(8.0 / 80.0));
    // Even at a constant 0.316 m/s the 0.5 m would take 1.58 s, already longer than the 1.27 s of
    // the 10 J run.
    EXPECT_GT(four.en953.totalTime, ten.en953.totalTime);
    // The other profiles do not depend on the limit.
    EXPECT_EQ(four.maximum.totalTime, ten.maximum.totalTime);
    EXPECT_EQ(four.designated.totalTime, ten.designated.totalTime);

    in.energyLimit = 1000.0; // 5 m/s, far above the drive's 1 m/s
    const ProfileResults high = CalculateProfiles(in);
    // sqrt(2 × 1000 / 80) = 5. The planned speed is reported uncapped; only the profile built from
    // it respects the drive. Code that needs the speed the door really reaches must read
    // peakSpeed.
    EXPECT_EQ(high.en953Speed, 5.0);
    // Once the energy no longer binds, both profiles are planned under the same 1 m/s and must
    // match in all four figures. Over 0.5 m this door peaks at 0.96 m/s, just short of that speed.
    ExpectBits(high.en953, high.maximum, "en953 at the speed limit");
}
} // namespace
