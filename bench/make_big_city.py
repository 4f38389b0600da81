#!/usr/bin/env python3
"""Writes a city ten times the default one for the start benchmark: a copy of the scenes
folder whose only scene, Cidade10, holds the default city's objects and nine more copies of
them, each under a root of its own (Copia1 ... Copia9) set apart on the ground. References by
path from the copies reach the first city's objects, which is all a load needs.

    bench/make_big_city.py ASSETS_DIR OUT_DIR   (then --assets OUT_DIR --scene Cidade10)
"""
import copy
import pathlib
import shutil
import sys

import yaml

assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
shutil.rmtree(out, ignore_errors=True)
shutil.copytree(assets, out)
scenes = out / "scenes"
city = yaml.safe_load((scenes / "Cidade.yaml").read_text())
base = city["objects"]
objects = list(base)
for k in range(1, 10):
    objects.append({"name": f"Copia{k}", "position": [3000.0 * k, 0, 0], "children": copy.deepcopy(base)})
# Only the big city is a scene here, so the start checks nothing else.
for scene in scenes.glob("*.yaml"):
    scene.unlink()
(scenes / "Cidade10.yaml").write_text(yaml.safe_dump({"objects": objects}, sort_keys=False, allow_unicode=True))
