#!/usr/bin/env python3
"""Writes a city ten times the default one for the start benchmark: a copy of the scenes
folder whose only scene, Cidade10, holds the default city's objects and nine more copies of
them, each under a root of its own (Copia1 ... Copia9) set apart on the ground. References by
path from the copies reach the first city's objects, which is all a load needs.

With --distinct each copy uses parts and templates of its own (copia1/parts/..., copia1/
templates/...), so the load reads and parses ten times the text instead of reusing the
files of the first city.

    bench/make_big_city.py [--distinct] ASSETS_DIR OUT_DIR   (then --assets OUT_DIR --scene Cidade10)
"""
import copy
import pathlib
import re
import shutil
import sys

import yaml

args = sys.argv[1:]
distinct = "--distinct" in args
args = [a for a in args if a != "--distinct"]
assets, out = pathlib.Path(args[0]), pathlib.Path(args[1])
shutil.rmtree(out, ignore_errors=True)
shutil.copytree(assets, out)
scenes = out / "scenes"
city = yaml.safe_load((scenes / "Cidade.yaml").read_text())
base = city["objects"]

# A part or template named from the scene's folder, as the loader finds them.
FILE_REF = re.compile(r"((?:include|template):\s*)(parts|templates)/")


def own_files(node, prefix):
    """The same objects with every part and template path under `prefix`."""
    if isinstance(node, dict):
        return {k: (prefix + v if k in ("include", "template") and isinstance(v, str) and
                    v.startswith(("parts/", "templates/")) else own_files(v, prefix))
                for k, v in node.items()}
    if isinstance(node, list):
        return [own_files(v, prefix) for v in node]
    return node


objects = list(base)
for k in range(1, 10):
    children = copy.deepcopy(base)
    if distinct:
        prefix = f"copia{k}/"
        for folder in ("parts", "templates"):
            for src in (scenes / folder).rglob("*.yaml"):
                dst = scenes / prefix / src.relative_to(scenes)
                dst.parent.mkdir(parents=True, exist_ok=True)
                dst.write_text(FILE_REF.sub(lambda m: m.group(1) + prefix + m.group(2) + "/", src.read_text()))
        children = own_files(children, prefix)
    objects.append({"name": f"Copia{k}", "position": [3000.0 * k, 0, 0], "children": children})
# Only the big city is a scene here, so the start checks nothing else.
for scene in scenes.glob("*.yaml"):
    scene.unlink()
(scenes / "Cidade10.yaml").write_text(yaml.safe_dump({"objects": objects}, sort_keys=False, allow_unicode=True))
