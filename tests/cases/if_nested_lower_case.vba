if a then
if b then
x = 1
end if
elseif c and not d then
x = 2
else
if e then
x = 3
else
x = 4
end if
end if
