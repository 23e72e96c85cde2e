"""Where the character puts each costume: the catalogue's placement factors (picture height as a
fraction of the stage height, and the x and y factors), and the pair positions of shoes and socks.
The costume pictures are drawn inside the box these numbers give on the body."""

BODY_OF_STAGE = 0.57  # the body is 0.57 of the stage height tall

# name: (hAdj, xAdj, yAdj)
HATS = {
    "costume0013": (0.13, 0.5, 0.42),
    "costume0014": (0.13, 0.5, 0.42),
    "costume0015": (0.1, 0.5, 0.48),
    "costume0016": (0.1, 0.5, 0.48),
    "costume0017": (0.15, 0.5, 0.48),
    "costume0018": (0.15, 0.5, 0.48),
    "costume0019": (0.1, 0.5, 0.42),
    "costume0020": (0.15, 0.5, 0.42),
    "costume0021": (0.102, 0.5, 0.485),
}
MUSTACHES = {
    "costume0022": (0.044, 0.5, 0.26),
    "costume0023": (0.07, 0.5, 0.25),
    "costume0024": (0.05, 0.5, 0.27),
    "costume0025": (0.047, 0.5, 0.275),
    "costume0026": (0.04, 0.5, 0.275),
    "costume0027": (0.044, 0.5, 0.275),
    "costume0028": (0.041, 0.5, 0.273),
    "costume0029": (0.033, 0.5, 0.281),
}
SPECS = {f"costume{n:04d}": (0.09, 0.5, 0.163) for n in range(30, 38)}
SPECS.update(
    {
        "costume0038": (0.092, 0.5, 0.163),
        "costume0039": (0.092, 0.5, 0.163),
        "costume0040": (0.092, 0.5, 0.163),
        "costume0041": (0.092, 0.5, 0.163),
        "costume0042": (0.095, 0.5, 0.163),
        "costume0043": (0.096, 0.5, 0.152),
        "costume0044": (0.101, 0.5, 0.152),
        "costume0045": (0.103, 0.5, 0.154),
    }
)
TIES = {
    "costume0001": (0.049, 0.5, 0.436),
    "costume0002": (0.049, 0.5, 0.436),
    "costume0003": (0.051, 0.5, 0.442),
    "costume0004": (0.051, 0.5, 0.442),
    "costume0005": (0.051, 0.5, 0.442),
    "costume0006": (0.051, 0.5, 0.442),
    "costume0007": (0.053, 0.483, 0.411),
    "costume0008": (0.053, 0.483, 0.411),
    "costume0009": (0.053, 0.483, 0.411),
    "costume0010": (0.051, 0.5, 0.465),
    "costume0011": (0.064, 0.5, 0.446),
    "costume0012": (0.067, 0.5, 0.435),
}
SHOES = [f"shoes{n:04d}.png" for n in range(1, 10)]
SOCKS = [f"socks{n:04d}.png" for n in range(1, 13)]
GRAND = {"costume0017", "costume0018", "costume0038", "costume0039", "costume0040"}
GRAND |= {"costume0008", "costume0009", "shoes0005.png", "shoes0006.png"}
GRAND |= {f"socks{n:04d}.png" for n in range(9, 13)}

# Pairs: (height of one picture as a fraction of the stage, x and y of the pair as fractions of
# the body's width and height); the second picture lies PAIR_STEP x the body width to the right.
SOCK_PAIR = (0.045, 0.325, 0.858)
SHOE_PAIR = (0.0375, 0.2875, 0.935)
PAIR_STEP = 0.2385
