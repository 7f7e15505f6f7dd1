import sys, os
import levelfmt as F
from campaign_hand import HAND

out = sys.argv[1]
for n, (cod, rows) in sorted(HAND.items()):
    with open(os.path.join(out, "%03d.json" % n), "w") as f:
        f.write(F.dumps(F.build(n, cod, rows)))
