# Quicksort of one list that every function works on as a global: swap
# and partition change it in place, the sort calls itself on both sides.
import sys
sys.setrecursionlimit(10000)
nums = []
seed = 2024
for i in range(160000):
    seed = (seed * 1103515245 + 12345) % 2147483648
    nums.append((seed // 65536) % 30000)
swaps = 0

def swap(i, j):
    global swaps
    t = nums[i]
    nums[i] = nums[j]
    nums[j] = t
    swaps = swaps + 1

def partition(lo, hi):
    pivot = nums[hi]
    store = lo
    for i in range(lo, hi):
        if nums[i] < pivot:
            swap(i, store)
            store = store + 1
    swap(store, hi)
    return store

def sort_around(lo, p, hi):
    quicksort(lo, p - 1)
    quicksort(p + 1, hi)

def quicksort(lo, hi):
    if lo < hi:
        sort_around(lo, partition(lo, hi), hi)

quicksort(0, len(nums) - 1)
in_order = True
for i in range(1, len(nums)):
    if nums[i - 1] > nums[i]:
        in_order = False
print("sorted: " + ("மெய்" if in_order else "பொய்") + ", swaps: " + str(swaps))
print("smallest " + str(nums[0]) + ", median " + str(nums[len(nums) // 2]) + ", largest " + str(nums[len(nums) - 1]))
